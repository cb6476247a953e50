/*
 * Turns a tree of page elements into HTML text. Parents own their children and build their markup
 * from the bottom up, so rendering the root yields the whole page as one string. A long page can
 * instead go out in parts: the document's head first, then the children through
 * ReleaseChildrenInto as they are built, then the tail. Category sections keep a table of their
 * own, whose rows choose between a three- and a four-column layout.
 */
#include "reportfiles/HtmlElements.h"

namespace {

CString Number(int n)
{
    return CString(std::to_wstring(n));
}

const wchar_t* const kHorizontal[] = {L"LEFT", L"CENTER", L"RIGHT"};
const wchar_t* const kVertical[] = {L"TOP", L"MIDDLE", L"BOTTOM"};

// Values outside 0 to 2 fall back to the first name, so -1 or 3 gives TOP or LEFT and the array is
// never read past its end.
const wchar_t* Pick(const wchar_t* const (&names)[3], int value)
{
    return value >= 0 && value <= 2 ? names[value] : names[0];
}

CString Cell(const CString& content)
{
    return L"<TD VALIGN=TOP ALIGN=LEFT>" + content + L"</TD>";
}

std::unique_ptr<CHTMLElement> HeaderCell(const wchar_t* text)
{
    auto cell = std::make_unique<CHTMLCell>();
    cell->m_bDataCell = false;
    cell->AddChild(std::make_unique<CHTMLText>(text));
    return cell;
}

}  // namespace

CHTMLElement::~CHTMLElement() = default;

// The returned pointer is only borrowed. It survives later additions, because the vector moves the
// owning pointers and not the elements, but it dangles once the child is released.
CHTMLElement* CHTMLElement::AddChild(std::unique_ptr<CHTMLElement> child)
{
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

// The separator also follows the last child.
CString CHTMLElement::RenderChildren(const wchar_t* after) const
{
    CString text;
    for (const auto& child : m_children)
        text += child->Render() + after;
    return text;
}

// Each child is freed before the next one is rendered, which keeps memory low for long pages. The
// final clear drops the emptied pointers, so a later Render neither repeats these children nor
// meets a null one. The sink must not add children to this element, as that could invalidate the
// running loop.
void CHTMLElement::ReleaseChildrenInto(const std::function<void(const CString&)>& sink)
{
    for (auto& child : m_children) {
        sink(child->Render());
        child.reset();
    }
    m_children.clear();
}

CString CHTMLDocument::Render() const
{
    return RenderHead() + RenderChildren() + RenderTail();
}

// Kept apart from the children so that a page written in parts gets the same frame as one from
// Render.
CString CHTMLDocument::RenderHead() const
{
    return L"<html><head><title>" + m_strTitle + L"</title></head><body>";
}

CString CHTMLDocument::RenderTail()
{
    return L"</body></html>";
}

CHTMLHeading::CHTMLHeading(int level, const CString& text, int alignment) : m_nLevel(level), m_strText(text)
{
    m_nAlignment = alignment;
}

CString CHTMLHeading::Render() const
{
    // Stays empty for an alignment outside 0 to 2, which leaves the attribute out and the choice
    // to the browser.
    CString alignment;
    if (m_nAlignment >= 0 && m_nAlignment <= 2)
        alignment = CString(L" ALIGN=\"") + kHorizontal[m_nAlignment] + L"\"";
    return L"<H" + Number(m_nLevel) + alignment + L">" + m_strText + L"</H" + Number(m_nLevel) + L">";
}

CHTMLText::CHTMLText(const CString& text, bool bold, bool italic, bool underline, bool centre)
    : m_strText(text), m_bBold(bold), m_bItalic(italic), m_bUnderline(underline), m_bCentre(centre)
{
}

CString CHTMLText::Render() const
{
    // Each style wraps the result so far, so the tags nest properly: bold is innermost and
    // centring outermost.
    CString text = m_strText;
    if (m_bBold)
        text = L"<B>" + text + L"</B>";
    if (m_bItalic)
        text = L"<I>" + text + L"</I>";
    if (m_bUnderline)
        text = L"<U>" + text + L"</U>";
    if (m_bCentre)
        text = L"<CENTER>" + text + L"</CENTER>";
    return text;
}

CString CHTMLTable::Render() const
{
    CString text = L"<TABLE";
    // A width of 0 writes no attribute; 100 gives "WIDTH=100%" or, with the percent flag off,
    // "WIDTH=100" in pixels.
    if (m_nWidth > 0)
        text += L" WIDTH=" + Number(m_nWidth) + (m_bWidthInPercent ? L"% " : L" ");
    text += L" BORDER=" + Number(m_nBorder);
    // Zero is a real setting here and is written; only a negative value leaves the attribute out.
    if (m_nCellSpacing >= 0)
        text += L" CELLSPACING=" + Number(m_nCellSpacing);
    if (m_nCellPadding >= 0)
        text += L" CELLPADING=" + Number(m_nCellPadding);
    text += L">";
    if (m_pCaption)
        text += L"\n<CAPTION>" + m_pCaption->Render() + L"</CAPTION>\n";
    text += RenderChildren(L"\n");
    return text + L"\n</TABLE>";
}

CString CHTMLRow::Render() const
{
    return L"<TR>" + RenderChildren() + L"</TR>\n";
}

CString CHTMLCell::Render() const
{
    const wchar_t* tag = m_bDataCell ? L"TD" : L"TH";
    return CString(L"<") + tag + L" VALIGN=" + Pick(kVertical, m_nVerticalAlignment) + L" ALIGN=" +
           Pick(kHorizontal, m_nHorizontalAlignment) + L" COLSPAN =" + Number(m_nColumnSpan) + L">" + RenderChildren() +
           L"</" + tag + L">";
}

CString CHTMLImage::Render() const
{
    // No wider than the frame that shows it; a narrower picture keeps its size.
    return L"<img src=\"" + m_strSrc + L"\" alt=\"Step Picture\" style=\"max-width:100%\">";
}

CString CHTMLStepRow::RenderPicture() const
{
    if (m_strPictureSrc.IsEmpty())
        return CString();
    return L"<TR><TD VALIGN=TOP COLSPAN=4 ALIGN=LEFT>" + CHTMLImage(m_strPictureSrc).Render() + L"</TD></TR>";
}

CString CHTMLStepRow::Render() const
{
    CString text;
    if (m_bPictureBefore)
        text += RenderPicture();
    // Here m_bBold affects the rating alone and m_bRed has no effect; in the other layout m_bRed
    // picks the colour and m_bBold is not read.
    if (m_bFourColumn) {
        text += L"<TR>" + Cell(m_strNumber + L" " + m_strTitle) + Cell(m_strMaterials) +
                Cell(m_bBold ? L"<B>" + m_strRating + L"</B>" : m_strRating) + Cell(m_strComments) + L"</TR>";
    } else {
        // The rating opens the coloured bold text that the materials and
        // comments continue; a step without rating opens nothing to close.
        CString content = m_strMaterials + m_strComments;
        // With rating "Poor", no materials and comments "Leak", the cell reads "Poor. Leak", all
        // of it bold, in red or black.
        if (!m_strRating.IsEmpty())
            content = CString(m_bRed ? L"<font color=\"#FF0000\"><B>" : L"<font color=\"#000000\"><B>") + m_strRating +
                      L". " + content + L"</B></font>";
        text += L"<TR>" + Cell(m_strNumber) + Cell(m_strTitle) + Cell(content) + L"</TR>";
    }
    if (!m_bPictureBefore)
        text += RenderPicture();
    // A blank row spanning the layout's columns separates this step from the next.
    text += m_bFourColumn ? L"<TR><TD COLSPAN=4><FONT SIZE=2>&nbsp;</FONT></TD></TR>"
                          : L"<TR><TD COLSPAN=3><FONT SIZE=2>&nbsp;</FONT></TD></TR>";
    return text;
}

CHTMLSection::CHTMLSection(const CString& anchor, const CString& title, const CString& text, bool fourColumn)
    : m_strAnchor(anchor), m_strTitle(title), m_strText(text)
{
    // The column titles go in during construction, so they precede every row that AddRow appends.
    auto header = std::make_unique<CHTMLRow>();
    const std::vector<const wchar_t*> labels =
        fourColumn ? std::vector<const wchar_t*>{L"Component", L"Material Type", L"Rating", L"Comments"}
                   : std::vector<const wchar_t*>{L"Step #", L"Component", L"Comments"};
    for (const wchar_t* label : labels)
        header->AddChild(HeaderCell(label));
    m_table.AddChild(std::move(header));
}

void CHTMLSection::AddRow(std::unique_ptr<CHTMLStepRow> row)
{
    m_table.AddChild(std::move(row));
}

CString CHTMLSection::Render() const
{
    // The section renders m_table and not its own child list, so steps must come in through
    // AddRow; a child given to AddChild would not appear.
    return L"<BR><a NAME=\"" + m_strAnchor + L"\">" + CHTMLText(m_strTitle, true, false, true, true).Render() +
           L"</a><BR>" + m_strText + m_table.Render();
}
