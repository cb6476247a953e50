// A page written while it is built: each piece is encoded as it comes and
// goes to the file in blocks, so the page is never held whole. Readers see
// the old page or the whole new one: the file replaces it on Commit.
#pragma once

#include <filesystem>

#include "platform/files/AtomicFile.h"
#include "reportfiles/HtmlText.h"

class CHtmlPageFile {
public:
    explicit CHtmlPageFile(const std::filesystem::path& target) : m_file(target) {}

    // False when the file could not be started; ErrorText says why.
    bool IsOpen() const { return m_file.IsOpen(); }
    void Add(const CString& piece);
    // Writes what is left and puts the page in place; false when any write
    // or the replacing failed.
    bool Commit();
    const CString& ErrorText() const { return m_file.ErrorText(); }

private:
    CAtomicFile m_file;
    HtmlPageEncoder m_encoder;
};
