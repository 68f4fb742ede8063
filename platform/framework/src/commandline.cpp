#include "framework/commandline.h"

#include <QFileInfo>

namespace framework {

void CCommandLineInfo::ParseParam(const QString& param, BOOL bFlag, BOOL bLast) {
    if (bFlag)
        ParseParamFlag(param);
    else
        ParseParamNotFlag(param);
    ParseLast(bLast);
}

void CCommandLineInfo::ParseParamFlag(const QString& flag) {
    const QString f = flag.toLower();
    if (f == QLatin1String("pt")) {
        m_nShellCommand = FilePrintTo;
        m_bShowSplash = FALSE;
    } else if (f == QLatin1String("p")) {
        m_nShellCommand = FilePrint;
        m_bShowSplash = FALSE;
    } else if (f == QLatin1String("dde")) {
        m_nShellCommand = FileDDE;
    } else if (f == QLatin1String("unregister") || f == QLatin1String("unregserver")) {
        m_nShellCommand = AppUnregister;
    } else if (f == QLatin1String("embedding")) {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (f == QLatin1String("automation")) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    }
}

void CCommandLineInfo::ParseParamNotFlag(const QString& param) {
    // After the print-to flag come the file, then the printer, driver and port.
    if (m_strFileName.isEmpty())
        m_strFileName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.isEmpty())
        m_strPrinterName = param;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.isEmpty())
        m_strDriverName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.isEmpty())
        m_strPortName = param;
}

void CCommandLineInfo::ParseLast(BOOL bLast) {
    if (!bLast) return;
    if (m_nShellCommand == FileNew && !m_strFileName.isEmpty()) m_nShellCommand = FileOpen;
    // An automation or embedding start creates no document of its own.
    if (m_nShellCommand == FileNew && (m_bRunEmbedded || m_bRunAutomated))
        m_nShellCommand = FileNothing;
}

namespace {

// "/" also starts every absolute path here: a parameter counts as a "/" flag only when it holds
// no further separator and names no existing file.
bool isFlag(const QString& p) {
    if (p.size() < 2) return false;
    if (p[0] == u'-') return true;
    return p[0] == u'/' && !p.mid(1).contains(u'/') && !QFileInfo::exists(p);
}

}  // namespace

void ParseCommandLine(const QStringList& params, CCommandLineInfo& info) {
    for (int i = 0; i < params.size(); ++i) {
        const QString& p = params[i];
        const bool flag = isFlag(p);
        info.ParseParam(flag ? p.mid(1) : p, flag, i == params.size() - 1);
    }
}

}  // namespace framework
