/*
 * Builds a web version of an inspection: a main page and a table of contents linking into it.
 * Build drives everything: header and introduction first, then one section per category, each
 * handed to the page file as soon as it is ready, while the contents page grows in memory until
 * the end. The same code serves display, where pictures are linked in place, and export, where
 * they are copied next to the page under unique names. A failed picture copy is remembered during
 * the build and keeps both pages from being saved.
 */
#include "reportfiles/HTMLReport.h"

#include <QUrl>

#include "common/ChoiceList.h"
#include "common/LeftOutPictures.h"
#include "common/ui/AppWindow.h"
#include "common/ui/Messages.h"
#include "common/ui/ProgressDlg.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingChoicesTable.h"
#include "datastore/StepTable.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DeviceFileOps.h"
#include "platform/files/DeviceFolder.h"
#include "reportfiles/HtmlPageFile.h"
#include "reportfiles/HtmlText.h"

namespace {

// A text of the page above a single blank, as the reports test their fields.
bool AboveBlank(const CString& text)
{
    // The comparison is by character order, so an empty text, a single blank and a text starting
    // with a line break all fail, while two blanks pass because the longer text sorts higher.
    return text.Compare(L" ") > 0;
}

// The text goes in as ready markup, and some callers pass bare tags. Text entered by a user
// therefore has to go through HtmlUserText before it gets here.
std::unique_ptr<CHTMLElement> Text(const CString& text, bool bold = false, bool underline = false, bool centre = false)
{
    return std::make_unique<CHTMLText>(text, bold, false, underline, centre);
}

std::unique_ptr<CHTMLElement> TextCell(const CString& text)
{
    auto cell = std::make_unique<CHTMLCell>();
    cell->AddChild(Text(text));
    return cell;
}

void AddBreaks(CHTMLElement& parent, int count)
{
    for (int i = 0; i < count; ++i)
        parent.AddChild(std::make_unique<CHTMLBreak>());
}

// The file name of a handheld path: what follows its last "\" or "/".
CString FileNameOf(const CString& path)
{
    // ReverseFind gives -1 when the character is missing, so the larger result is the last
    // separator of either kind: "a\b/c.jpg" gives "c.jpg".
    const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    return slash < 0 ? path : path.Mid(slash + 1);
}

}  // namespace

CHTMLReport::CHTMLReport(CInspectionTable& inspection, bool display, const CString& targetFolder)
    : m_inspection(inspection), m_report(L"Inspection Report"), m_contents(L"Table of Contents"), m_bDisplay(display),
      m_strTargetFolder(targetFolder)
{
    m_contents.AddChild(std::make_unique<CHTMLHeading>(3, L"Table Of Contents", 1));
    // The row is loaded here because IsFourColumn and IsFrench read its ReportStyle, and every
    // later step depends on them.
    m_inspectionType.SelectByID(m_inspection.DocTypeID);
    m_inspectionType.GetRow(0);
}

CHTMLReport::~CHTMLReport() = default;

bool CHTMLReport::IsFourColumn() const
{
    return m_inspectionType.ReportStyle.CompareNoCase(L"4 Column") == 0;
}

// The whole style name has to match, apart from case, so a report is never both French and
// four-column.
bool CHTMLReport::IsFrench() const
{
    return m_inspectionType.ReportStyle.CompareNoCase(L"2 Column French") == 0;
}

void CHTMLReport::LoadRatingFlags()
{
    m_boldPairs = LoadRatingPairs(&CRatingChoicesTable::SelectBold);
    m_redPairs = LoadRatingPairs(&CRatingChoicesTable::SelectRedFlag);
}

bool CHTMLReport::IsBoldRating(const CString& ratingType, const CString& choice) const
{
    return HasRatingPair(m_boldPairs, ratingType, choice);
}

bool CHTMLReport::IsRedRating(const CString& ratingType, const CString& choice) const
{
    return HasRatingPair(m_redPairs, ratingType, choice);
}

// Returns true only when both pages were written. Each failure that ends in false has already been
// reported to the user, so a caller need not add a message.
bool CHTMLReport::Build()
{
    std::filesystem::path reportPath, contentsPath;
    // Both paths are settled before anything is opened, so a contents path that cannot be mapped
    // leaves no half-built main page.
    if (!PagePath(L"inspection.htm", reportPath) || !PagePath(L"toc.htm", contentsPath))
        return false;
    const CLeftOutPicturesRun leftOut;
    CHtmlPageFile page(reportPath);
    if (!page.IsOpen()) {
        SayNotWritten(L"inspection.htm", page.ErrorText());
        return false;
    }
    page.Add(m_report.RenderHead());
    BuildHeader();
    BuildIntroduction();
    WriteBuiltParts(page);
    // Must come before the category loop, which looks up every step's rating in these pairs to
    // choose bold and red.
    LoadRatingFlags();
    CCategoryTable categories;
    categories.SelectByInspection(m_inspection.InspectionID);
    const int count = categories.GetRecordCount();

    CProgressDlg progress;
    progress.Create(GetAppMainWindow());
    progress.SetRange(0, count + 1);
    progress.SetStep(1);
    progress.SetWindowText(m_bDisplay ? L"Building HTML..." : L"Exporting HTML...");
    progress.SetStatus(L"Building Categories...");
    for (int i = 0; i < count; ++i) {
        categories.GetRow(i);
        BuildCategory(categories);
        // Written out after each category so that the report tree does not grow with the whole
        // inspection. The parts have to leave the tree here, or the next call would write them
        // again.
        WriteBuiltParts(page);
        progress.SetPos(i);
    }
    progress.SetStatus(L"Saving to file...");
    page.Add(CHTMLDocument::RenderTail());
    CString error;
    // The order of these tests is a rule: a failed picture copy stops the commit, and the contents
    // page is written only after the main page is in place, so new contents never point into a
    // page that failed. If only the contents page fails, the main page stays committed and the
    // result is still false.
    bool written = m_strCopyNotWritten.IsEmpty();
    if (!written)
        Alert(m_strCopyNotWritten);
    else if (!(written = page.Commit()))
        SayNotWritten(L"inspection.htm", page.ErrorText());
    else if (!(written = WriteFileAtomically(contentsPath, HtmlPageBytes(m_contents.Render()), &error)))
        SayNotWritten(L"toc.htm", error);
    progress.StepIt();
    progress.DestroyWindow();
    // Left-out pictures do not make the build fail; they are mentioned only once both pages are
    // saved, so that this message does not follow an error.
    if (written && !leftOut.Pictures().IsEmpty())
        Alert(leftOut.Pictures().Message());
    return written;
}

void CHTMLReport::WriteBuiltParts(CHtmlPageFile& page)
{
    m_report.ReleaseChildrenInto([&page](const CString& markup) { page.Add(markup); });
}

bool CHTMLReport::PagePath(const wchar_t* name, std::filesystem::path& hostPath)
{
    // An export with a write folder goes straight to that host folder. Display, and an export
    // without one, go through the device path mapping, which can fail.
    if (!m_bDisplay && !m_writeFolder.empty()) {
        hostPath = m_writeFolder / CString(name).ToUtf8();
        return true;
    }
    CString error;
    if (!MapDevicePath(PageFolder() + L"\\" + name, hostPath, &error)) {
        SayNotWritten(name, error);
        return false;
    }
    // The program folder of a device set up by hand may not exist yet.
    std::error_code ignored;
    // The error is dropped on purpose: if the folder is still missing, Build finds the page not
    // open and reports that.
    if (m_bDisplay)
        std::filesystem::create_directories(hostPath.parent_path(), ignored);
    return true;
}

void CHTMLReport::SayNotWritten(const wchar_t* name, const CString& error) const
{
    Alert(L"The page " + PageFolder() + L"\\" + name + L" could not be written: " + error);
}

void CHTMLReport::BuildHeader()
{
    const COptionsTable& options = *GetOptions();
    if (options.PrintCompanyInfo) {
        m_report.AddChild(std::make_unique<CHTMLHeading>(3, HtmlUserText(m_ownerInfo.m_Company), 1));
        m_report.AddChild(Text(HtmlUserText(m_ownerInfo.m_Address1), true, false, true));
        if (AboveBlank(m_ownerInfo.m_Address2))
            m_report.AddChild(Text(HtmlUserText(m_ownerInfo.m_Address2), true, false, true));
        m_report.AddChild(Text(HtmlUserText(m_ownerInfo.m_Address), true, false, true));
        m_report.AddChild(Text(HtmlUserText(m_ownerInfo.m_Phone), true, false, true));
    }
    AddBreaks(m_report, 2);

    // Labels: the custom ones when the first is set, else the built-in
    // ones, in French for the French style.
    const bool custom = !options.CustomLabel1.IsEmpty();
    const bool french = !custom && IsFrench();
    // Once custom labels are in use, an empty one comes out as a bare colon, since there is no
    // fallback for single labels. A null French text means the English one serves both languages:
    // in the French style the client label is still "Client:".
    const auto label = [&](const CString& customLabel, const wchar_t* english, const wchar_t* frenchText) {
        if (custom)
            return HtmlUserText(customLabel) + L":<P><P>";
        return CString(french && frenchText ? frenchText : english);
    };
    const CString docLabel = label(options.CustomLabel6, L"Inspection No.:<P><P>", L"No. d'inspection:<P><P>");
    const CString dateLabel = label(options.CustomLabel8, L"Inspection Date:<P><P>", L"Date d'inspection:<P><P>");
    const CString clientAddressLabel = custom ? HtmlUserText(options.CustomLabel2) + L":" : CString(L"Client Address:");
    const CString clientLabel = label(options.CustomLabel7, L"Client:<P><P>", nullptr);
    const CString agentLabel = label(options.CustomLabel3, L"Client's Agent:<P><P>", nullptr);
    const CString dwellingLabel = label(options.CustomLabel1, L"Dwelling:<P><P>", L"Adresse:<P><P>");
    const CString realEstateLabel = custom ? HtmlUserText(options.CustomLabel5) + L":<P><P>"
                                           : CString(french ? L"Courtier Immobilier:" : L"Real Estate Co.:");
    // Has no custom counterpart, so it asks IsFrench directly; the french flag is false whenever
    // custom labels are set.
    const CString inspectorLabel = IsFrench() ? L"Inspecteur:" : L"Inspector:";

    auto table = std::make_unique<CHTMLTable>();
    table->m_nWidth = 100;
    // Each half of an address is converted by itself and the <BR> is added afterwards, so the
    // break stays markup whatever the user typed.
    const CString rows[4][4] = {
        {docLabel, HtmlUserText(m_inspection.InspectionNum), inspectorLabel, HtmlUserText(m_ownerInfo.m_Name)},
        {dateLabel, HtmlUserText(m_inspection.DateText), clientAddressLabel,
         HtmlUserText(m_inspection.ClientAddress) + L"<BR>" + HtmlUserText(m_inspection.ClientCSZ)},
        {clientLabel, HtmlUserText(m_inspection.ClientName), agentLabel, HtmlUserText(m_inspection.ClientsAgent)},
        {dwellingLabel, HtmlUserText(m_inspection.DwellingAddress) + L"<BR>" + HtmlUserText(m_inspection.DwellingCSZ),
         realEstateLabel, HtmlUserText(m_inspection.RealEstateCompany)},
    };
    for (const auto& cells : rows) {
        auto row = std::make_unique<CHTMLRow>();
        for (const CString& text : cells)
            row->AddChild(TextCell(text));
        table->AddChild(std::move(row));
    }
    m_report.AddChild(std::move(table));
    AddBreaks(m_report, 2);

    if (IsFourColumn()) {
        m_report.AddChild(Text(L"INSPECTION AGREEMENT", true));
        AddBreaks(m_report, 2);
    }
    // The opening and closing FONT tags are separate children of the page, so they have to stay
    // paired around the legal text.
    m_report.AddChild(Text(L"<FONT SIZE=2>"));
    m_report.AddChild(Text(HtmlUserText(options.LegalText)));
    m_report.AddChild(Text(L"</FONT>"));
    AddBreaks(m_report, 2);
}

void CHTMLReport::BuildIntroduction()
{
    const COptionsTable& options = *GetOptions();
    // Texts of up to two characters count as empty, which covers a field holding only a line break
    // of "\r\n". The test on the general comment below sets the same limit in other words.
    if (options.DefinitionOfTerms.GetLength() > 2) {
        m_report.AddChild(Text(L"DEFINITION OF TERMS", true, true, true));
        AddBreaks(m_report, 1);
        m_report.AddChild(Text(HtmlUserText(options.DefinitionOfTerms)));
        AddBreaks(m_report, 1);
    }
    if (m_inspection.GeneralComment.GetLength() >= 3) {
        AddBreaks(m_report, 1);
        m_report.AddChild(Text(IsFrench() ? L"INFORMATION GENERALE" : L"GENERAL INFORMATION", true, true, true));
        AddBreaks(m_report, 1);
        m_report.AddChild(Text(HtmlUserText(m_inspection.GeneralComment)));
        AddBreaks(m_report, 1);
    }
}

// Counts uses without regard to case but keeps the spelling: "Roof", "Roof" and "ROOF" give
// "Roof", "Roof-2" and "ROOF-3". Every call raises the count, so it has to be called once per
// section and its result shared by the section and its link.
CString CHTMLReport::AnchorFor(const CString& title)
{
    CString key = title;
    key.MakeLower();
    const int uses = ++m_anchorUses[key];
    return uses == 1 ? title : title + L"-" + CString(std::to_wstring(uses));
}

// For display this gives a file URL to the picture where it lies, or an empty text if its path
// cannot be mapped. For export it also copies the picture on first use and gives the bare file
// name, which is relative to the page. Later uses of the same path are answered from
// m_exportedPictures, so no picture is copied twice.
CString CHTMLReport::PictureSource(const CString& picturePath)
{
    if (m_bDisplay) {
        std::filesystem::path host;
        if (!MapDevicePath(picturePath, host))
            return CString();
        return CString::FromQString(
            QUrl::fromLocalFile(QString::fromStdString(host.string())).toString(QUrl::FullyEncoded));
    }
    const auto known = m_exportedPictures.find(picturePath);
    if (known != m_exportedPictures.end())
        return PercentEncode(known->second);
    // A picture that cannot be read is neither copied nor shown, and is
    // checked only once.
    if (!CheckAndNotePicture(picturePath)) {
        m_exportedPictures[picturePath] = CString();
        return CString();
    }

    // Another picture of the same name gets "-2", "-3" ... before its extension.
    const CString name = FileNameOf(picturePath);
    const int dot = name.ReverseFind(L'.');
    const CString stem = dot < 0 ? name : name.Left(dot);
    const CString extension = dot < 0 ? CString() : name.Mid(dot);
    CString unique = name;
    for (int n = 2;; ++n) {
        // Names are compared in lower case because "Front.jpg" and "front.jpg" would be the same
        // file on a file system that ignores case, and the second copy would overwrite the first.
        // The insert both tests and reserves the name.
        CString lower = unique;
        lower.MakeLower();
        if (m_exportedNames.insert(lower).second)
            break;
        unique = stem + L"-" + CString(std::to_wstring(n)) + extension;
    }
    m_exportedPictures[picturePath] = unique;
    // A picture that cannot be read stays missing; a copy that cannot be
    // written fails the export.
    std::filesystem::path copy = m_writeFolder / unique.ToUtf8();
    CString error;
    // With a write folder the path set above stands; without one, mapping the target folder
    // replaces it.
    const bool placed = !m_writeFolder.empty() || MapDevicePath(m_strTargetFolder + L"\\" + unique, copy, &error);
    const bool written = placed && CopyDeviceFileTo(picturePath, copy, &error) != CopyOutcome::NOT_WRITTEN;
    // Only the first failure is kept. The build goes on, and Build reads this text before it
    // commits the page.
    if (!written && m_strCopyNotWritten.IsEmpty())
        m_strCopyNotWritten = L"The picture " + m_strTargetFolder + L"\\" + unique + L" could not be written: " + error;
    return PercentEncode(unique);
}

void CHTMLReport::BuildCategory(CCategoryTable& category)
{
    CStepTable steps;
    steps.SelectByCategory(category.CategoryID);
    CHTMLSection* section = nullptr;
    // Owns the section until it moves into the report; the plain pointer above only marks that it
    // exists and is used to add rows.
    std::unique_ptr<CHTMLSection> pending;
    const bool fourColumn = IsFourColumn();
    const CString delimiter = GetOptions()->MaterialsDelimiter;
    for (int i = 0, n = steps.GetRecordCount(); i < n; ++i) {
        steps.GetRow(i);
        // A picture or a title alone does not bring a step into the report; one of these three
        // texts has to be filled.
        if (!AboveBlank(steps.Comments) && !AboveBlank(steps.InspectResult) && !AboveBlank(steps.Materials))
            continue;
        // The section is made at the first step that counts, so a category without any gets no
        // heading, no contents entry and no anchor number.
        if (!section) {
            const CString anchor = AnchorFor(category.CategoryTitle);
            pending = std::make_unique<CHTMLSection>(EscapeHtml(anchor), HtmlUserText(category.CategoryTitle),
                                                     HtmlUserText(category.CategoryComments), fourColumn);
            section = pending.get();
            // The link is percent-encoded and then escaped for the attribute, while the section
            // gets the anchor only escaped. The browser decodes the fragment before matching, so
            // "#Living%20Room" finds "Living Room".
            m_contents.AddChild(Text(L"<A HREF=\"inspection.htm#" + EscapeHtml(PercentEncode(anchor)) +
                                     L"\" TARGET=\"main\">" + HtmlUserText(category.CategoryTitle) + L"</A>"));
            AddBreaks(m_contents, 1);
        }
        auto row = std::make_unique<CHTMLStepRow>();
        row->m_strNumber = HtmlUserText(steps.StepNumber);
        row->m_strTitle = HtmlUserText(steps.StepTitle);
        row->m_strRating = HtmlUserText(steps.InspectResult);
        row->m_strMaterials = HtmlUserText(FormatChoiceList(steps.Materials, delimiter));
        row->m_strComments = HtmlUserText(steps.Comments);
        row->m_bFourColumn = fourColumn;
        // The lookups take the stored rating, not the converted text in the row, because the pairs
        // hold the values as they are in the tables.
        row->m_bBold = IsBoldRating(steps.ResultType, steps.InspectResult);
        row->m_bRed = IsRedRating(steps.ResultType, steps.InspectResult);
        if (!steps.BitmapPath.IsEmpty())
            row->m_strPictureSrc = EscapeHtml(PictureSource(steps.BitmapPath));
        row->m_bPictureBefore = steps.PictureBefore != 0;
        section->AddRow(std::move(row));
    }
    if (pending)
        m_report.AddChild(std::move(pending));
}
