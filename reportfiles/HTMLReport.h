// The HTML report of an inspection: the report page "inspection.htm" with
// its company block, header table, legal text, definitions, general
// information and one section per category with content, and the table of
// contents "toc.htm" linking to them. Shown in the program from the program
// folder, or exported with copies of the step pictures into a folder.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "common/OwnerInfo.h"
#include "common/RatingPairs.h"
#include "datastore/InspectionTypeTable.h"
#include "reportfiles/HtmlElements.h"

class CCategoryTable;
class CHtmlPageFile;
class CInspectionTable;

// Where the pages are written for display.
constexpr wchar_t kHtmlDisplayFolder[] = L"\\Program Files\\Velmora";

class CHTMLReport {
public:
    // display: the pages go to the program folder and link the pictures
    // where they are; otherwise they go to targetFolder with copies of them.
    CHTMLReport(CInspectionTable& inspection, bool display, const CString& targetFolder);
    ~CHTMLReport();
    CHTMLReport(const CHTMLReport&) = delete;
    CHTMLReport& operator=(const CHTMLReport&) = delete;

    // An export writes its pages and pictures into this host folder instead
    // of the target folder, which it is to replace as a whole; the messages
    // still name the target folder.
    void WriteInto(const std::filesystem::path& hostFolder) { m_writeFolder = hostFolder; }

    // Builds and writes both pages, the report page part by part as it is
    // built, and in an export the copies of the pictures; false (said) when
    // a page or a copy could not be written.
    bool Build();

    // The folder the pages were written to.
    CString PageFolder() const { return m_bDisplay ? CString(kHtmlDisplayFolder) : m_strTargetFolder; }

    void BuildHeader();
    void BuildIntroduction();
    void BuildCategory(CCategoryTable& category);
    void LoadRatingFlags();
    bool IsBoldRating(const CString& ratingType, const CString& choice) const;
    bool IsRedRating(const CString& ratingType, const CString& choice) const;
    bool IsFourColumn() const;
    bool IsFrench() const;

private:
    // A distinct anchor for the category title ("Roof", "Roof-2").
    CString AnchorFor(const CString& title);
    // The src of a step picture: a file URL when shown, the name of its copy
    // in the export folder otherwise (each picture copied once); empty, the
    // picture noted as left out, for an export of a file that holds none.
    CString PictureSource(const CString& picturePath);
    // The host path of a page, its folder made for display; false (said)
    // when the page has no place on the device.
    bool PagePath(const wchar_t* name, std::filesystem::path& hostPath);
    void SayNotWritten(const wchar_t* name, const CString& error) const;
    // The report page's parts built so far, written and let go.
    void WriteBuiltParts(CHtmlPageFile& page);

    CInspectionTable& m_inspection;
    CInspectionTypeTable m_inspectionType;
    COwnerInfo m_ownerInfo;
    CHTMLDocument m_report;
    CHTMLDocument m_contents;
    RatingPairs m_boldPairs;
    RatingPairs m_redPairs;
    bool m_bDisplay;
    CString m_strTargetFolder;
    std::map<CString, int> m_anchorUses;
    std::map<CString, CString> m_exportedPictures;  // source path -> file name in the folder, empty when left out
    std::set<CString> m_exportedNames;              // lower case
    std::filesystem::path m_writeFolder;
    CString m_strCopyNotWritten;  // the first picture copy that could not be written, and why
};
