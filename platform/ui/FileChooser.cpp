/*
 * Asks the ui hook for a file and sorts its raw answer into a device path or a host path. An
 * answer that starts with a slash is a host path; the rest goes through MapDevicePath. The two
 * ChooseFile forms differ in whether a file to open may lie outside the device folder, while
 * ChooseOutputFile takes host paths and asks again after a refusal. ChooserAnswerForHostFile makes
 * answers in the form that is sorted here.
 */
#include "platform/ui/FileChooser.h"

#include "platform/files/DeviceFolder.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiHook.h"

namespace {

bool IsHostAnswer(const CString& answer)
{
    // The empty test comes first, so that no first letter is read from an empty answer.
    return !answer.IsEmpty() && answer[0] == L'/';
}

void Refuse(const FileChooserRequest& request, const CString& text)
{
    const CString caption = request.title.IsEmpty() ? GetApplicationName() : request.title;
    MessageBox(nullptr, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

CString OutsideText(const FileChooserRequest& request, const CString& hostFile)
{
    const CString root = CString::FromUtf8(GetDeviceRoot().string());
    const wchar_t* advice = request.save ? L"Choose a place inside the device folder."
                                         : L"Copy the file into the device folder and choose it there.";
    return FormatString(L"%s lies outside the device folder %s.\n%s", hostFile.GetString(), root.GetString(), advice);
}

// Sorts a hook's answer into device path and host path; refuses what the
// caller cannot take.
bool SortAnswer(const FileChooserRequest& request, const CString& raw, bool outsideOpenAllowed,
                FileChooserAnswer& answer)
{
    // Cleared first, so that nothing of an earlier choice remains, even after a refusal.
    answer = FileChooserAnswer();
    if (IsHostAnswer(raw)) {
        // The path is not compared with the device root: the leading slash alone marks it as
        // outside.
        if (request.save || !outsideOpenAllowed) {
            Refuse(request, OutsideText(request, raw));
            return false;
        }
        answer.hostPath = std::filesystem::path(raw.ToUtf8());
        answer.outsideDevice = true;
        return true;
    }
    CString error;
    if (!MapDevicePath(raw, answer.hostPath, &error)) {
        Refuse(request, error);
        return false;
    }
    answer.devicePath = raw;
    return true;
}

}  // namespace

bool ChooseFile(const FileChooserRequest& request, FileChooserAnswer& answer)
{
    CString raw;
    // A cancelled chooser ends here, before SortAnswer clears the caller's answer.
    return GetUiHook().ChooseFile(request, raw) && SortAnswer(request, raw, true, answer);
}

bool ChooseFile(const FileChooserRequest& request, CString& devicePathAnswer)
{
    CString raw;
    FileChooserAnswer answer;
    if (!GetUiHook().ChooseFile(request, raw) || !SortAnswer(request, raw, false, answer))
        return false;
    // Reached only on success, so a cancel or a refusal leaves the caller's path as it was.
    devicePathAnswer = answer.devicePath;
    return true;
}

// The request is taken by value, so the changes made to it here do not reach the caller.
bool ChooseOutputFile(FileChooserRequest request, FileChooserAnswer& answer)
{
    request.save = true;
    if (request.initialDir.IsEmpty())
        request.initialDir = L"\\My Documents";
    for (;;) {
        CString raw;
        if (!GetUiHook().ChooseFile(request, raw))
            return false;
        // Handled before SortAnswer, which would refuse a host path because save is set.
        if (IsHostAnswer(raw)) {
            answer = FileChooserAnswer();
            answer.hostPath = std::filesystem::path(raw.ToUtf8());
            answer.outsideDevice = true;
            return true;
        }
        if (SortAnswer(request, raw, false, answer))
            return true;  // else refused with a message: asked again
    }
}

CString ChooserAnswerForHostFile(const std::filesystem::path& hostFile)
{
    // An empty device path means that the file has none, and the host path is given instead.
    const CString devicePath = HostToDevicePath(hostFile);
    return devicePath.IsEmpty() ? CString::FromUtf8(hostFile.string()) : devicePath;
}
