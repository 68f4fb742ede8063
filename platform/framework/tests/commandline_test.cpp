#include "framework/commandline.h"

#include <gtest/gtest.h>

using framework::CCommandLineInfo;

TEST(LineaDeOrdenes, InterruptoresDelMarco) {
    struct Caso {
        QStringList params;
        int comando;
        bool splash, automatizado, incrustado;
        const char* archivo;
    };
    const Caso casos[] = {
        {{}, CCommandLineInfo::FileNew, true, false, false, ""},
        {{"carta.dqn"}, CCommandLineInfo::FileOpen, true, false, false, "carta.dqn"},
        {{"-Automation"}, CCommandLineInfo::FileNothing, false, true, false, ""},
        {{"/EMBEDDING"}, CCommandLineInfo::FileNothing, false, false, true, ""},
        {{"-p", "carta.dqn"}, CCommandLineInfo::FilePrint, false, false, false, "carta.dqn"},
        {{"/dde"}, CCommandLineInfo::FileDDE, true, false, false, ""},
        {{"-Unregserver"}, CCommandLineInfo::AppUnregister, true, false, false, ""},
        {{"-unregister"}, CCommandLineInfo::AppUnregister, true, false, false, ""},
        // An absolute path is a file name, not a "/" flag.
        {{"/tmp/carta.dqn"}, CCommandLineInfo::FileOpen, true, false, false, "/tmp/carta.dqn"},
        {{"-desconocido"}, CCommandLineInfo::FileNew, true, false, false, ""},
    };
    for (const Caso& c : casos) {
        CCommandLineInfo info;
        framework::ParseCommandLine(c.params, info);
        const QString what = c.params.join(u' ');
        EXPECT_EQ(info.m_nShellCommand, c.comando) << qPrintable(what);
        EXPECT_EQ(bool(info.m_bShowSplash), c.splash) << qPrintable(what);
        EXPECT_EQ(bool(info.m_bRunAutomated), c.automatizado) << qPrintable(what);
        EXPECT_EQ(bool(info.m_bRunEmbedded), c.incrustado) << qPrintable(what);
        EXPECT_EQ(info.m_strFileName, QString::fromUtf8(c.archivo)) << qPrintable(what);
    }
}

TEST(LineaDeOrdenes, ImprimirEnDaImpresoraControladorYPuerto) {
    CCommandLineInfo info;
    framework::ParseCommandLine({"-pt", "a.rtf", "Láser", "cups", "lp0"}, info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FilePrintTo);
    EXPECT_EQ(info.m_strFileName, "a.rtf");
    EXPECT_EQ(info.m_strPrinterName, QStringLiteral("Láser"));
    EXPECT_EQ(info.m_strDriverName, "cups");
    EXPECT_EQ(info.m_strPortName, "lp0");
}
