#pragma once
// The framework's command line: a file name, the automation and embedding switches, print,
// print-to, DDE and unregister. Flags start with "/" or "-" and are compared without regard to
// case.

#include "base/windows_types.h"

#include <QString>
#include <QStringList>

namespace framework {

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 };

    virtual ~CCommandLineInfo() = default;
    // One parameter; `bFlag` when it came after "/" or "-" (which are removed), `bLast` for the
    // last one.
    virtual void ParseParam(const QString& param, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    int m_nShellCommand = FileNew;
    QString m_strFileName;
    QString m_strPrinterName;
    QString m_strDriverName;
    QString m_strPortName;

protected:
    void ParseParamFlag(const QString& flag);
    void ParseParamNotFlag(const QString& param);
    void ParseLast(BOOL bLast);
};

// Parses the parameters (without the program's name) into `info`.
void ParseCommandLine(const QStringList& params, CCommandLineInfo& info);

}  // namespace framework
