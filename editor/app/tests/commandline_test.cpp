#include "app/QNEditorCommandLineInfo.h"

#include <gtest/gtest.h>

TEST(LineaDeOrdenesEditor, InterruptoresDeBitacora) {
    struct Caso {
        QStringList params;
        int bitacora;
        int comando;
        const char* archivo;
    };
    using I = framework::CCommandLineInfo;
    const Caso casos[] = {
        {{}, -1, I::FileNew, ""},
        {{"-conbitacora"}, 0, I::FileNew, ""},
        {{"/ConBitácora"}, 0, I::FileNew, ""},
        {{"-SINBITÁCORA"}, 1, I::FileNew, ""},
        {{"-SinBitacora"}, 1, I::FileNew, ""},
        {{"-sinbitacora", "-conbitacora"}, 0, I::FileNew, ""},
        {{"-conbitacora", "carta.dqn"}, 0, I::FileOpen, "carta.dqn"},
        {{"carta.dqn", "-conbitacora"}, 0, I::FileOpen, "carta.dqn"},
        {{"-Automation", "-conbitacora"}, 0, I::FileNothing, ""},
        // Not a switch: a file of that name.
        {{"conbitacora"}, -1, I::FileOpen, "conbitacora"},
        {{"-con_bitacora"}, -1, I::FileNew, ""},
    };
    for (const Caso& c : casos) {
        CQNEditorCommandLineInfo info;
        framework::ParseCommandLine(c.params, info);
        const QString what = c.params.join(u' ');
        EXPECT_EQ(info.m_nBitacora, c.bitacora) << qPrintable(what);
        EXPECT_EQ(info.m_nShellCommand, c.comando) << qPrintable(what);
        EXPECT_EQ(info.m_strFileName, QString::fromUtf8(c.archivo)) << qPrintable(what);
    }
}
