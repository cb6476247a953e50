/*
 * Carries a report from the save dialog to the finished file. Setup takes the header, layout and
 * texts from the inspection and options, and OpenReportFileNamed opens a temporary file beside the
 * chosen one. All text then passes through WriteBytes, which gathers it in m_output, or behind
 * pictures still being made, and writes it in blocks. The first write failure is remembered and
 * later output dropped. CommitReportFile renames the finished file into place; DiscardReportFile
 * removes it.
 */
#include "reportfiles/ReportRTFFile.h"

#include <system_error>

#include "datastore/InspectionTable.h"
#include "datastore/InspectionTypeTable.h"
#include "datastore/OptionsTable.h"
#include "common/ui/Messages.h"
#include "platform/codepage/CodePage.h"
#include "platform/files/DeviceFolder.h"
#include "platform/files/PartFiles.h"
#include "platform/ui/FileChooser.h"
#include "reportfiles/ExportLeftovers.h"
#include "reportfiles/RtfLayout.h"
#include "reportfiles/RtfText.h"

namespace {

// 65536 bytes: output is gathered to this size so that small pieces of text don't each cost a file
// write.
constexpr size_t kOutputBlock = 1 << 16;

}  // namespace

CReportRTFFile::CReportRTFFile() = default;

CReportRTFFile::~CReportRTFFile()
{
    // A path in m_tempHost means a report is neither committed nor discarded, as both clear it.
    // Such a report's temporary file goes with the writer.
    if (!m_tempHost.empty())
        DiscardReportFile();
}

void CReportRTFFile::SetReportKind(int kind)
{
    m_nKind = kind;
}

void CReportRTFFile::SetReportTitle(const CString& title)
{
    m_strTitle = title;
}

void CReportRTFFile::WriteString(const CString& text)
{
    if (text.IsEmpty())
        return;
    WriteBytes(TextBytes(text));
}

std::string CReportRTFFile::TextBytes(const CString& text) const
{
    return m_textMode == TextMode::Plain ? WideToAnsi(text.str()) : RtfAnsiBytes(text);
}

void CReportRTFFile::WriteTrailer()
{
    // An empty report gets a document start first, so that the closing brace has a group to close.
    BeginBareDocumentIfEmpty();
    WriteString(L"}");
}

void CReportRTFFile::SetColumnWidths(double w1, double w2, double w3, double w4, double w5)
{
    m_cells = ComputeCellBoundaries(w1, w2, w3, w4, w5);
}

void CReportRTFFile::WritePageBreak()
{
    WriteString(L"\\pard \\nowidctlpar\\widctlpar\\adjustright {\\page \\par }");
}

void CReportRTFFile::WriteExportFile(CInspectionTable&)
{
}

void CReportRTFFile::SetFontSize(int points)
{
    // RTF counts font sizes in half points: 10 gives "fs20". The backslash isn't included, so
    // users of the word must add it.
    m_strFontSize.Format(L"fs%d", points * 2);
}

CString CReportRTFFile::EscapeRTF(const CString& text)
{
    return EscapeRtfText(text);
}

void CReportRTFFile::Setup(CInspectionTable& inspection)
{
    // Only the address is kept, so the inspection must outlive its use through m_pInspection.
    m_pInspection = &inspection;
    m_Header = ReportHeaderOf(inspection, m_OwnerInfo);
    const ReportLayout layout = LayoutOfReportStyle(CInspectionTypeTable::ReportStyleOfID(inspection.DocTypeID));
    m_nColumns = layout.columns;
    m_strStyle = layout.style;
    m_bFrench = layout.french ? TRUE : FALSE;

    COptionsTable& options = *GetOptions();
    options.Open();
    options.LoadRow(0);
    m_Texts = ReportTextsOf(options, m_nKind);
    SetColumnWidths(options.ColumnWidth1, options.ColumnWidth2, options.ColumnWidth3, options.ColumnWidth4,
                    options.ColumnWidth5);
}

// Reads the options without opening them or loading a row, and so relies on the row Setup loaded.
void CReportRTFFile::ApplyReportOptions()
{
    const COptionsTable& options = *GetOptions();
    SetMaterialsDelimiter(options.MaterialsDelimiter);
    SetFontSize(options.ReportFontSize);
    SetColumnWidths(options.ColumnWidth1, options.ColumnWidth2, options.ColumnWidth3, options.ColumnWidth4,
                    options.ColumnWidth5);
}

BOOL CReportRTFFile::OpenReportFileNamed(const CString& proposedName)
{
    FileChooserRequest request;
    request.save = true;
    request.title = L"Save As";
    request.filter = L"Rich Text Format (*.rtf)|*.rtf|";
    request.defaultExt = L"rtf";
    request.initialName = proposedName;
    request.overwritePrompt = true;
    // Asked again until a file can be made there or the user cancels.
    FileChooserAnswer answer;
    CString chosen;
    std::filesystem::path temp;
    for (;;) {
        if (!ChooseOutputFile(request, answer))
            return FALSE;
        chosen = answer.outsideDevice ? CString::FromUtf8(answer.hostPath.string()) : answer.devicePath;
        // Beside the target, so that the rename in CommitReportFile stays within one folder; a
        // rename can't cross file systems.
        temp = PartFileBeside(answer.hostPath);
        if (OpenHost(temp, modeCreate | modeWrite))
            break;
        Alert(FormatString(L"The report could not be written to %s.\n%s\nChoose another place.", chosen.GetString(),
                           GetErrorText().GetString()));
    }
    // What exports that were killed left, of this file or any other.
    RemoveLeftExportParts(answer.hostPath.parent_path());
    // The writer's state changes only once a file is open, so cancelling the dialog leaves it as
    // it was.
    m_strReportPath = chosen;
    m_targetHost = answer.hostPath;
    m_tempHost = temp;
    m_output.clear();
    m_bAnyWritten = false;
    m_bWriteFailed = false;
    m_strWriteError.Empty();
    m_leftOutNamed.clear();
    return TRUE;
}

void CReportRTFFile::WriteBytes(std::string_view bytes)
{
    if (bytes.empty() || m_bWriteFailed)
        return;
    if (!IsOpen()) {
        NoteWriteFailure(L"the file is not open");
        return;
    }
    m_bAnyWritten = true;
    // While pictures are queued, text has to wait behind them to keep its place in the report.
    // Once a block has gathered there, the pictures that are ready are taken without waiting for
    // the rest.
    if (!m_pictures.IsEmpty()) {
        m_pictures.Append(bytes);
        if (m_pictures.TailSize() < kOutputBlock)
            return;
        TakeReadyPictures(false);
    } else {
        m_output.append(bytes);
    }
    if (m_output.size() >= kOutputBlock)
        FlushOutput();
}

void CReportRTFFile::FlushOutput()
{
    if (m_output.empty() || m_bWriteFailed)
        return;
    if (!Write(m_output.data(), static_cast<UINT>(m_output.size())))
        NoteWriteFailure(GetErrorText());
    // Emptied after a failure too; the bytes are lost, but the report is given up anyway.
    m_output.clear();
}

// Keeps the first reason, since later failures tend to be its consequences and would hide the
// cause.
void CReportRTFFile::NoteWriteFailure(const CString& reason)
{
    if (m_bWriteFailed)
        return;
    m_bWriteFailed = true;
    m_strWriteError = reason;
}

void CReportRTFFile::BeginBareDocumentIfEmpty()
{
    if (!m_bAnyWritten)
        WriteString(RtfDocumentStart(0) + L" ");
}

// Returns FALSE at once when no report is open. Otherwise it waits for all pictures, writes what
// is left and renames the file, or removes it and tells the user why.
BOOL CReportRTFFile::CommitReportFile()
{
    if (m_tempHost.empty())
        return FALSE;
    TakeReadyPictures(true);
    FlushOutput();
    // Flushed before closing so that an error showing up only now still stops the rename.
    if (!m_bWriteFailed && !Flush())
        NoteWriteFailure(GetErrorText());
    Close();
    std::error_code renamed;
    if (!m_bWriteFailed) {
        // Until this step a file already at the target is untouched, so a failed export doesn't
        // cost the user the earlier report. With an error code given, a failure comes back in it
        // and isn't thrown.
        std::filesystem::rename(m_tempHost, m_targetHost, renamed);
        if (renamed)
            NoteWriteFailure(CString::FromUtf8(renamed.message()));
    }
    if (m_bWriteFailed) {
        RemoveTemporaryFile();
        ShowWriteFailure();
        return FALSE;
    }
    // The temporary file now bears the target's name; clearing the path keeps the destructor from
    // discarding it.
    m_tempHost.clear();
    return TRUE;
}

void CReportRTFFile::DiscardReportFile()
{
    m_pictures.Clear();
    m_output.clear();
    // Closed before removal, as some systems refuse to delete an open file.
    Close();
    RemoveTemporaryFile();
}

bool CReportRTFFile::RemoveTemporaryFile()
{
    std::error_code ignored;
    const bool removed = std::filesystem::remove(m_tempHost, ignored);
    // Forgotten even if removal failed, so it isn't tried again for this report.
    m_tempHost.clear();
    return removed;
}

void CReportRTFFile::ShowWriteFailure()
{
    Alert(FormatString(L"The report could not be written to %s.\n%s", m_strReportPath.GetString(),
                       m_strWriteError.GetString()));
}
