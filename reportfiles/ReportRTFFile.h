// Base of every RTF report writer. A writer is itself the output file; the
// export command gives it a title and a kind, binds it to an inspection with
// Setup and runs WriteReport, which asks for the file name, writes the whole
// file and puts it in place.
//
// The file is written to a temporary file beside the chosen name and renamed
// over it only when complete: a cancelled or failed report leaves any earlier
// file of that name as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/OwnerInfo.h"
#include "platform/files/CFile.h"
#include "platform/text/CString.h"
#include "reportfiles/CellBoundaries.h"
#include "reportfiles/ReportHeader.h"
#include "reportfiles/ReportKinds.h"
#include "reportfiles/RtfPictureQueue.h"

struct ReportCaptions;
struct RtfPicture;
enum class PictureLoad;
enum class PictureTrouble;
class CProgressDlg;
class CCategoryTable;
class CInspectionTable;
class COptionsTable;
class CStepTable;

class CReportRTFFile : public CFile {
public:
    // How WriteString turns text into bytes.
    enum class TextMode {
        Rtf,    // ASCII bytes only: "\'hh" above 127, "\uN\'3f" beyond Windows-1252
        Plain,  // Windows-1252 as it is, "?" for what it cannot hold
    };

    // Reads the device owner's information; no file is open yet.
    CReportRTFFile();
    ~CReportRTFFile() override;

    // The writer protocol, in its fixed order.
    virtual void WriteSummaryPrologue(const CString& text) = 0;
    virtual void WriteSummarySectionHeader(const CString& text) = 0;
    virtual void SetReportKind(int kind);
    // Proposes the writer's file name in the save dialog and opens the
    // chosen file; FALSE when the dialog was cancelled or no file opened.
    virtual BOOL OpenReportFile() = 0;
    // Appends the text in the writer's text mode; nothing for empty text.
    virtual void WriteString(const CString& text);
    virtual void WritePrologue(const CString& title, const CString& comments) = 0;
    virtual void WriteTrailer();
    // Five column widths in inches to five cell boundaries in twips.
    virtual void SetColumnWidths(double w1, double w2, double w3, double w4, double w5);
    virtual void WriteRowDefinition() = 0;
    virtual void WriteSectionHeader(const CString& title, const CString& comments) = 0;
    virtual void WriteStepRow(const CString& number, const CString& title, const CString& rating,
                              const CString& materials, const CString& comments, BOOL bold, BOOL red) = 0;
    virtual void WritePicture(const CString& path, const CString& scaleX, const CString& scaleY) = 0;
    virtual void WritePageBreak();
    virtual void WriteReport(CInspectionTable& inspection) = 0;
    // Only the franchise writer writes the inspection export file.
    virtual void WriteExportFile(CInspectionTable& inspection);
    virtual void SetReportTitle(const CString& title);

    void SetMaterialsDelimiter(const CString& delimiter) { m_strDelimiter = delimiter; }
    // "fs" and twice the points: 12 gives "fs24".
    void SetFontSize(int points);
    static CString EscapeRTF(const CString& text);

    // Binds the inspection (the record stands on its row) and fills the
    // header, the layout of its inspection type and the options' texts.
    void Setup(CInspectionTable& inspection);

    void SetTextMode(TextMode mode) { m_textMode = mode; }
    TextMode GetTextMode() const { return m_textMode; }
    // The name chosen in the save dialog (a handheld path, or the host path
    // of a place outside the device folder); empty before.
    CString GetFilePath() const { return m_strReportPath; }
    // Puts the finished file in place of the chosen name. On a failed write
    // or rename the temporary file is removed, the reason shown, and FALSE
    // returned.
    BOOL CommitReportFile();
    // Removes the temporary file; the chosen name is left as it was.
    void DiscardReportFile();
    bool HasWriteFailed() const { return m_bWriteFailed; }

    int GetColumnCount() const { return m_nColumns; }
    int GetReportKind() const { return m_nKind; }
    BOOL IsFrench() const { return m_bFrench; }
    const CString& GetStyle() const { return m_strStyle; }
    // Whether the inspection type's report style is "Full Narrative".
    bool IsFullNarrative() const { return m_strStyle.Find(L"Full Narrative") >= 0; }
    const CString& GetFontSizeWord() const { return m_strFontSize; }
    const CellBoundaries& GetCellBoundaries() const { return m_cells; }
    const ReportHeader& GetHeader() const { return m_Header; }
    const ReportTexts& GetTexts() const { return m_Texts; }

protected:
    // The save dialog of every writer, proposing the name; then the
    // temporary file beside the chosen one is created.
    BOOL OpenReportFileNamed(const CString& proposedName);
    // Bytes that need no conversion (hexadecimal picture data).
    void WriteBytes(std::string_view bytes);
    // The place of a picture: everything written from BeginPicturePlace to
    // EndPicturePlace (the row or paragraph that holds the picture group)
    // waits while the picture's data are made on a worker thread, and is
    // left out with the picture when its data do not decode; its file is
    // then named in a message. Places do not nest.
    void BeginPicturePlace(const RtfPicture& picture);
    void EndPicturePlace();
    // A file the writer made no opening for still becomes a valid document.
    void BeginBareDocumentIfEmpty();
    // Reads the picture file's header for embedding in a place roomTwips
    // wide; false when there is none to embed. A file that holds no readable
    // picture is named in a message.
    bool LoadReportPicture(const CString& path, int roomTwips, RtfPicture& picture);
    // The same for a picture the inspector chose (a step's, one tagged in a
    // text), which keeps its place when its file gives no picture: the
    // place then holds a note naming it and why, in the words of the
    // printed report, and a message names it. False for an empty path only.
    bool LoadNamedPicture(const CString& path, int roomTwips, RtfPicture& picture);
    // The whole picture group at the scales given in percent: a plain
    // "\pict" group, which every reader shows, with the crop words, the
    // goal size words when the picture is not shown at its own size, the
    // blip word and the data, made on a worker thread; or the note of a
    // named picture that gives none. Outside a picture place the group is
    // its own place.
    void WritePictureGroup(const RtfPicture& picture, const CString& scaleX, const CString& scaleY);
    // The same for a picture file; false (nothing written) when there is no
    // picture to embed.
    bool WritePictureGroup(const CString& path, const CString& scaleX, const CString& scaleY, int roomTwips);

    void WriteEscaped(const CString& text) { WriteString(EscapeRTF(text)); }
    // The colour table of every report (colour 6 is red), and the stylesheet
    // of the normal, header and footer styles at a size in half-points.
    // Entries given are added after the sixteen.
    void WriteColourTable(const wchar_t* extraEntries = L"");
    void WriteStylesheet(const wchar_t* fontSize);
    // The opening of the summary and the major-systems reports: document
    // tables, the page header with the report's name and the owner block,
    // the footer, the inspection details, the summary disclaimer and the
    // first heading; French captions where asked.
    void WriteSummaryOpening(const wchar_t* reportName, bool french, const CString& heading);
    // A heading of those reports: while the opening is pending, the opening
    // through WriteSummaryPrologue with the text as its first heading, and
    // the flag is cleared.
    void WriteSummaryHeading(int& headerPending, const CString& text);
    // The two-cell rows of those reports: the row definition; the first cell
    // ("number. " when numbered, and the title) with the second cell
    // opened; the end of the bold and red of the rating, then of the second
    // cell and the row.
    void WriteSummaryRowDefinition();
    void WriteSummaryRowStart(const CString& number, const CString& title, bool numbered);
    void WriteSummaryRowEnd(BOOL bold, BOOL red);
    // A rating as those rows show it: "Comments" says nothing, "Data" keeps
    // a blank; any other rating ends with the period and blanks given.
    static CString SummaryRatingText(const CString& rating, const wchar_t* periodAndBlanks);
    // "\par" at the end of a cell when the options ask for step spacing 2.
    void WriteStepSpacing();

    // Pieces of the inspection-report openings several writers share.
    // Font 0 Arial and font 1 the options' font; entries given are added
    // after them.
    void WriteFontTable(const COptionsTable& options, const wchar_t* extraEntries = L"");
    // Font 0 Times and the row font.
    void WriteTimesFontTable();
    // The face of the table rows and header paragraphs that name font 4.
    static constexpr const wchar_t* kRowFontEntry = L"{\\f4\\froman Times New Roman;}";
    // The document head with font 1 as the default, the colours, the
    // margins and the 8-point styles.
    void WriteDocumentTables(const COptionsTable& options);
    // Opens a page header that shows the page number; the caller closes it.
    void WritePageNumberHeader();
    // The heading, the owner's address lines and telephone, centred and
    // bold above a rule; closes the page header.
    void WriteOwnerAddressHeader(const CString& heading);
    // The options' footer text under a rule.
    void WriteRuledPageFooter();
    // Doc #, inspector, date, dwelling, client, agent and real estate
    // company of the first page.
    void WriteInspectionDetails(const ReportCaptions& captions);
    // The house photo, "\HousePhoto" + the document number + ".jpg",
    // centred in a paragraph of its own.
    void WriteHousePhotoParagraph(bool includePhoto);
    // The legal text ends the first page; the second begins with the
    // definitions of terms, written after the size word given.
    void WriteLegalAndDefinitions(const CString& definitionsSizeWord);

    // The driver most writers share: the save dialog, the options, every
    // category with content once per title, its steps with content, the
    // progress window and Cancel, the closing and the commit.
    void RunReportDriver(CInspectionTable& inspection);
    // Its writer-specific steps.
    virtual void OnReportFileOpened() {}
    virtual bool WritesCategory(const CCategoryTable& category);
    virtual void BeginCategory(const CCategoryTable& category);
    virtual void WriteCategoryStep(const CCategoryTable& category, const CStepTable& step, int index);
    virtual void EndCategory(const CCategoryTable& category);
    virtual void WriteClosing() {}
    // The options handed to the writer before it writes.
    void ApplyReportOptions();
    // The progress window over the main window, for count steps.
    void ShowExportProgress(CProgressDlg& progress, int count, const CString& caption = L"Exporting RTF...");

    // The driver of the major-systems reports: every step of the inspection,
    // by major system and step number, each handed to the writer; the same
    // save dialog, options, progress window, Cancel, closing and commit.
    void RunMajorSystemsDriver(CInspectionTable& inspection);
    // Its step: the recordset stands on the row; the writer may read other
    // rows if it returns the recordset to that row.
    virtual void WriteMajorSystemStep(CStepTable& steps, int row);

    CString m_strDelimiter;
    CString m_strFontSize;
    CInspectionTable* m_pInspection = nullptr;
    ReportHeader m_Header;
    COwnerInfo m_OwnerInfo;
    ReportTexts m_Texts;
    int m_nColumns = 0;
    int m_nKind = 0;
    BOOL m_bFrench = FALSE;
    CString m_strStyle;
    CString m_strTitle;
    CellBoundaries m_cells;

private:
    void WriteSummaryPageHeader(const wchar_t* reportName);
    void WriteSummaryDetails(bool french);
    // Closing, trailer and commit; on Cancel the file is discarded.
    void FinishReport(bool cancelled);
    void FlushOutput();
    // Moves the pictures that are done (all when wait is set) to the output
    // and names those left out.
    void TakeReadyPictures(bool wait);
    // Names the picture in a message, once an export whatever the number
    // of places it was to go in.
    void ShowLeftOutPicture(const CString& path);
    // The pictures whose data did not decode, as the queue gives them.
    void ShowPicturesLeftOutByQueue();
    PictureLoad PrepareReportPicture(const CString& path, int roomTwips, RtfPicture& picture);
    // The group's words before its data are given; the group is made on a
    // worker thread.
    void WritePictureData(const RtfPicture& picture, const std::string& words);
    // The note that stands for a named picture, in italics.
    std::string LeftOutNoteBytes(const CString& path, PictureTrouble trouble) const;
    // Text in the writer's text mode, as WriteString writes it.
    std::string TextBytes(const CString& text) const;
    void NoteWriteFailure(const CString& reason);
    void ShowWriteFailure();
    bool RemoveTemporaryFile();

    TextMode m_textMode = TextMode::Rtf;
    CString m_strReportPath;
    std::filesystem::path m_targetHost;
    std::filesystem::path m_tempHost;
    std::string m_output;        // written to the file in large blocks
    RtfPictureQueue m_pictures;  // pictures still being made and what follows them, after m_output
    bool m_bAnyWritten = false;  // since the file was opened
    bool m_bWriteFailed = false;
    CString m_strWriteError;
    std::vector<CString> m_leftOutNamed;  // the pictures named as left out
};
