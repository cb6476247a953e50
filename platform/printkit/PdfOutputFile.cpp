/*
 * Passes PDF bytes on to an atomic file while counting them, then commits or discards that file.
 * Open comes first; an object destroyed without a successful Commit discards its file.
 */
#include "platform/printkit/PdfOutputFile.h"

#include <QFile>

namespace {

std::filesystem::path HostPath(const QString& name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

}  // namespace

PdfOutputFile::PdfOutputFile(const QString& target) : m_target(target), m_file(HostPath(target))
{
}

PdfOutputFile::~PdfOutputFile()
{
    Discard();
}

bool PdfOutputFile::Open()
{
    return m_file.IsOpen() && open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 PdfOutputFile::readData(char*, qint64)
{
    return -1;
}

qint64 PdfOutputFile::writeData(const char* data, qint64 size)
{
    // Counted before the write, so a refused block leaves the totals apart for good: blocks of 100
    // and 50 with the second refused give 150 against 100, and Commit fails.
    m_handed += size;
    if (size <= 0 || !m_file.Write(data, static_cast<size_t>(size)))
        return size == 0 ? 0 : -1;
    m_written += size;
    return size;
}

bool PdfOutputFile::Commit()
{
    if (m_committed)
        return true;
    if (isOpen())
        close();
    m_committed = m_written == m_handed && m_file.Commit();
    if (!m_committed)
        m_file.Discard();
    return m_committed;
}

void PdfOutputFile::Discard()
{
    if (isOpen())
        close();
    // After a successful Commit this does nothing, so the destructor leaves the finished file
    // alone.
    if (!m_committed)
        m_file.Discard();
}

std::wstring PdfOutputFile::ErrorText() const
{
    if (!m_file.ErrorText().IsEmpty())
        return m_file.ErrorText().str();
    if (m_written != m_handed)
        return L"Could not write \"" + m_target.toStdWString() + L"\": the file took " + std::to_wstring(m_written) +
               L" of the " + std::to_wstring(m_handed) + L" bytes written to it.";
    return {};
}
