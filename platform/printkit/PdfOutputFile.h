// The file a PDF printer writes. The PDF writer writes into this device, which
// hands every block on to a temporary file beside the chosen name
// (CAtomicFile) and counts the bytes it was handed against the bytes the file
// took: a short write on a nearly full disk, which the writer itself passes
// over, fails the file. Commit puts the file in place only when every byte
// was taken; otherwise, and on Discard, the temporary file goes and an
// earlier file of that name stays as it was.
#pragma once

#include <QIODevice>
#include <QString>
#include <string>

#include "platform/files/AtomicFile.h"

class PdfOutputFile : public QIODevice {
public:
    explicit PdfOutputFile(const QString& target);
    ~PdfOutputFile() override;

    // False when the temporary file cannot be made.
    bool Open();
    // False when a byte was not written or the file could not be put in place.
    bool Commit();
    void Discard();

    qint64 BytesHanded() const { return m_handed; }
    qint64 BytesWritten() const { return m_written; }
    // Why the file is not in place, naming it; empty while nothing failed.
    std::wstring ErrorText() const;

    // Written front to back only: the writer never seeks.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QString m_target;
    CAtomicFile m_file;
    qint64 m_handed = 0;
    qint64 m_written = 0;
    bool m_committed = false;
};
