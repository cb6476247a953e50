/*
 * Loads the whole file, then cuts it at line feeds and converts each line separately.
 */
#include "spelling/WordListFile.h"

#include "platform/codepage/CodePage.h"
#include "platform/files/CFile.h"

bool ReadWordList(const std::filesystem::path& path, std::vector<std::string>& words, CString& error)
{
    CFile file;
    if (!file.OpenHost(path, CFile::modeRead)) {
        error = file.GetErrorText();
        return false;
    }
    std::string text(file.GetLength(), '\0');
    // Cut to the bytes actually read, so a short read leaves no padding zeros.
    text.resize(file.Read(text.data(), static_cast<UINT>(text.size())));
    words.clear();
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        // The last line may lack a line feed; `start` then passes the end and the loop stops.
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            words.push_back(WideToAnsi(CString::FromUtf8(line).str()));
        start = end + 1;
    }
    return true;
}
