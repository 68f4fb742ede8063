#pragma once
// The control's RTF reader and writer over its document model.

#include <QByteArray>
#include <QString>

namespace terdoc {
class Document;
}

namespace rtf {

// Groups nested deeper than this are skipped, so that hostile input cannot exhaust the stack
// or memory.
constexpr int kMaxNesting = 256;

struct ReadResult {
    bool ok = false;  // false: the input was not RTF or was damaged; what could be read is kept
    QString error;    // why, for the log
};

// Replaces the document's content by the RTF in `data`. Linear in the size of the input.
ReadResult read(const QByteArray& data, terdoc::Document& document);

// The whole document as RTF; reading it back and writing again gives the same bytes.
QByteArray write(const terdoc::Document& document);

}  // namespace rtf
