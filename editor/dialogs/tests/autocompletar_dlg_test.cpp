#include "dialogs/AutocompletarDlg.h"

#include "app/ajustes.h"
#include "app/carpetas.h"
#include "framework/resources.h"
#include "resources/recursos.h"
#include "testsupport/responder.h"
#include "tools/autocompletar.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(AutocompletarDlg, ListaDeLaAplicacionHastaGuardarLaPropia) {
    RegistrarRecursos();
    QTemporaryDir aplicacion;
    CCarpetas::SetDirAplicacion(aplicacion.path());
    QFile::remove(CCarpetas::RutaAutocompletar(true));
    ASSERT_EQ(EscribirAutocompletar(aplicacion.filePath(QStringLiteral("Autocompletar.dat")),
                                    {QStringLiteral("abc\tx\ty"), QStringLiteral("\tmala"),
                                     QStringLiteral("Abc\tgrande")}),
              EResultadoAutocompletar::Guardado);
    testsupport::ScriptedResponder r;
    CAutocompletarDlg dlg;
    dlg.OnInitDialog();
    ASSERT_EQ(dlg.m_lstPares->count(), 2);
    EXPECT_FALSE(dlg.m_chkReemplazar->isChecked());
    // The same key, case and all, replaces its item; a key differing in case is another one.
    dlg.m_edClave->setText(QStringLiteral("abc"));
    dlg.m_edValor->setText(QStringLiteral("nuevo"));
    dlg.OnAgregar();
    dlg.m_edClave->setText(QStringLiteral("sr"));
    dlg.m_edValor->setText(QStringLiteral("señor"));  // pending: added by OK
    dlg.m_chkReemplazar->setChecked(true);
    r.answerMessage(framework::IDOK);
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), framework::IDOK);
    EXPECT_EQ(CAjustes::LeerTexto(QStringLiteral("Configuración"), QStringLiteral("Autocorregir"),
                                  QStringLiteral("No")),
              QStringLiteral("Sí"));
    EXPECT_EQ(CCarpetas::RutaAutocompletar(), CCarpetas::RutaAutocompletar(true));
    QStringList pares;
    for (const CParAutocompletar& p : LeerAutocompletar(CCarpetas::RutaAutocompletar()))
        pares << p.strClave + u'=' + p.strValor;
    pares.sort();
    EXPECT_EQ(pares, (QStringList{QStringLiteral("Abc=grande"), QStringLiteral("abc=nuevo"),
                                  QStringLiteral("sr=señor")}));
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_TRUE(r.messages()[0].text.startsWith(QStringLiteral("Los cambios surtirán efecto")));
}

TEST(AutocompletarDlg, SinPoderCrearLaListaLoDiceYSigueAbierto) {
    RegistrarRecursos();
    QDir().mkpath(CCarpetas::RutaAutocompletar(true));  // a folder where the file should go
    testsupport::ScriptedResponder r;
    CAutocompletarDlg dlg;
    dlg.OnInitDialog();
    dlg.m_edClave->setText(QStringLiteral("qn"));
    dlg.m_edValor->setText(QStringLiteral("QNEditor"));
    r.answerMessage(framework::IDOK);
    dlg.OnOK();
    EXPECT_EQ(
        r.messageTexts(),
        QStringList{QStringLiteral("Falló el proceso de guardado de la lista de autocorreción.")});
    EXPECT_EQ(r.messages()[0].type, framework::MB_OK | framework::MB_ICONSTOP);
    EXPECT_EQ(dlg.result(), 0);

    // Both texts are the string table's: other texts there are what the user sees.
    const framework::StringResource otros[] = {{232, "232"}, {233, "233"}};
    framework::AddStringTable(otros);
    r.answerMessagesAlways(framework::IDOK);
    dlg.OnOK();
    QDir().rmdir(CCarpetas::RutaAutocompletar(true));
    dlg.OnOK();
    EXPECT_EQ(r.messageTexts().mid(1).join(u'|').toStdString(), "232|233");
    EXPECT_EQ(dlg.result(), framework::IDOK);
    RegistrarRecursos();
}

}  // namespace
