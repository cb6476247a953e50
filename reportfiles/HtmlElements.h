// The elements the HTML report pages are built of. Each renders its own
// markup and that of its children; the texts they are given are inserted as
// they are, so user text arrives escaped with its line ends as "<BR>"
// (HtmlUserText).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/text/CString.h"

class CHTMLElement {
public:
    virtual ~CHTMLElement();
    virtual CString Render() const = 0;

    // Appends a child and takes it over.
    CHTMLElement* AddChild(std::unique_ptr<CHTMLElement> child);
    // Hands each child's markup to sink in turn and lets the child go: the
    // children so far are rendered once and not held.
    void ReleaseChildrenInto(const std::function<void(const CString&)>& sink);
    // 0 left, 1 centre, 2 right; other values none.
    int m_nAlignment = -1;

protected:
    // Each child's markup, each followed by after.
    CString RenderChildren(const wchar_t* after = L"") const;

private:
    std::vector<std::unique_ptr<CHTMLElement>> m_children;
};

class CHTMLDocument : public CHTMLElement {
public:
    explicit CHTMLDocument(const CString& title = CString()) : m_strTitle(title) {}
    void SetTitle(const CString& title) { m_strTitle = title; }
    CString Render() const override;
    // What stands before the children and after them.
    CString RenderHead() const;
    static CString RenderTail();

private:
    CString m_strTitle;
};

class CHTMLHeading : public CHTMLElement {
public:
    CHTMLHeading(int level, const CString& text, int alignment = -1);
    CString Render() const override;

private:
    int m_nLevel;
    CString m_strText;
};

class CHTMLText : public CHTMLElement {
public:
    explicit CHTMLText(const CString& text = CString(), bool bold = false, bool italic = false, bool underline = false,
                       bool centre = false);
    void SetText(const CString& text) { m_strText = text; }
    CString Render() const override;

private:
    CString m_strText;
    bool m_bBold;
    bool m_bItalic;
    bool m_bUnderline;
    bool m_bCentre;
};

class CHTMLBreak : public CHTMLElement {
public:
    CString Render() const override { return L"<BR>"; }
};

class CHTMLTable : public CHTMLElement {
public:
    CString Render() const override;

    std::unique_ptr<CHTMLElement> m_pCaption;
    int m_nWidth = 0;
    bool m_bWidthInPercent = true;
    int m_nBorder = 0;
    int m_nCellSpacing = -1;
    int m_nCellPadding = -1;
};

class CHTMLRow : public CHTMLElement {
public:
    CString Render() const override;
};

class CHTMLCell : public CHTMLElement {
public:
    CString Render() const override;

    int m_nVerticalAlignment = 0;    // 0 top, 1 middle, 2 bottom
    int m_nHorizontalAlignment = 0;  // 0 left, 1 centre, 2 right
    int m_nColumnSpan = 1;
    bool m_bDataCell = true;  // TD; TH when off
};

// A picture: src is the text of the src attribute, ready (a file URL when
// the page is shown, the copied file's name in an export).
class CHTMLImage : public CHTMLElement {
public:
    explicit CHTMLImage(const CString& src) : m_strSrc(src) {}
    CString Render() const override;

private:
    CString m_strSrc;
};

// One step of a category's table, in the three- or four-column layout.
class CHTMLStepRow : public CHTMLElement {
public:
    CString Render() const override;
    // The row with the picture; nothing without one.
    CString RenderPicture() const;

    CString m_strNumber;
    CString m_strTitle;
    CString m_strRating;
    CString m_strMaterials;  // formatted for the report
    CString m_strComments;
    bool m_bFourColumn = false;
    bool m_bBold = false;
    bool m_bRed = false;
    CString m_strPictureSrc;  // empty: no picture
    bool m_bPictureBefore = false;
};

// A category: its anchor, title, comments and the table of its steps.
class CHTMLSection : public CHTMLElement {
public:
    CHTMLSection(const CString& anchor, const CString& title, const CString& text, bool fourColumn);
    void AddRow(std::unique_ptr<CHTMLStepRow> row);
    CString Render() const override;

private:
    CString m_strAnchor;
    CString m_strTitle;
    CString m_strText;
    CHTMLTable m_table;
};
