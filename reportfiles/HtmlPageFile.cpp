/*
 * Gathers encoded page text and writes it out in blocks; Commit flushes the remainder before the
 * file replaces its target.
 */
#include "reportfiles/HtmlPageFile.h"

namespace {

constexpr size_t BLOCK_BYTES = 64 * 1024;

}  // namespace

void CHtmlPageFile::Add(const CString& piece)
{
    m_encoder.Add(piece.str());
    if (m_encoder.PendingBytes() >= BLOCK_BYTES)
        m_file.Write(m_encoder.TakeBytes());
}

bool CHtmlPageFile::Commit()
{
    m_encoder.Finish();
    return m_file.Write(m_encoder.TakeBytes()) && m_file.Commit();
}
