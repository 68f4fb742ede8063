// The hyperlink dialog: what typing on each page makes of the target, the page and entry it
// opens on, the "_top" bookmark that OK makes and the five remembered mail addresses.

#include "app/ajustes.h"
#include "dialogs/HipervinculoDlg.h"
#include "framework/interaction.h"
#include "resources/recursos.h"
#include "ter/ter.h"
#include "testsupport/responder.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace framework;

namespace {

class Hipervinculo : public testing::Test {
protected:
    void SetUp() override {
        RegistrarRecursos();
        ter::TerRegisterClass();
        m_ter = ter::CreateTerWindow(ter::kTerClassName, ter::kTerWindowStyle, nullptr,
                                     ter::kFirstPaneId);
        ASSERT_NE(m_ter, nullptr);
        ter::TerInsertText(m_ter, "Texto del documento", TRUE);
    }
    void TearDown() override { ter::DestroyTerWindow(m_ter); }
    // A dialog opened on `strDestino`.
    void abrir(CHipervinculoDlg& d, const QString& strDestino, const QString& strTexto = {}) {
        d.m_hWndTer = m_ter;
        d.m_strDestino = strDestino;
        d.m_strTexto = strTexto;
        ASSERT_TRUE(d.OnInitDialog());
    }
    QStringList correos() {
        QStringList s;
        for (int i = 1; i <= 6; ++i)
            s << CAjustes::LeerTexto(kSeccionCorreosRecientes, QStringLiteral("Correo%1").arg(i),
                                     QString());
        return s;
    }
    testsupport::ScriptedResponder m_responder;
    ter::HWND m_ter = nullptr;
};

TEST_F(Hipervinculo, CorreoConPrefijoYAsunto) {
    CHipervinculoDlg d;
    abrir(d, QString());
    EXPECT_TRUE(d.m_btnWeb->isChecked());
    EXPECT_FALSE(d.m_btnAceptar->isEnabled()) << "no target, no OK";
    d.OnCorreo();
    QLineEdit* pDireccion = d.m_paginaCorreo.m_edDireccion;
    pDireccion->setText("a");
    EXPECT_EQ(pDireccion->text(), "mailto:a");
    EXPECT_EQ(pDireccion->cursorPosition(), 8);
    EXPECT_EQ(d.m_strDestino, "mailto:a");
    EXPECT_EQ(d.m_edTexto->text(), "mailto:a");
    EXPECT_TRUE(d.m_btnAceptar->isEnabled());

    // Deleting down to two characters and then one does not put the prefix back.
    pDireccion->setText("ab");
    pDireccion->setText("a");
    EXPECT_EQ(pDireccion->text(), "a");

    pDireccion->setText("mailto:ana@ejemplo.org");
    d.m_paginaCorreo.m_edAsunto->setText("  Acta 5 ");
    EXPECT_EQ(d.m_strDestino, "mailto:ana@ejemplo.org?subject=Acta 5");
    EXPECT_EQ(d.m_edTexto->text(), "mailto:ana@ejemplo.org") << "the subject leaves the text";
    d.m_paginaCorreo.m_edAsunto->setText("");
    EXPECT_EQ(d.m_strDestino, "mailto:ana@ejemplo.org");
    pDireccion->setText("");
    EXPECT_FALSE(d.m_btnAceptar->isEnabled());
}

TEST_F(Hipervinculo, PaginaWebDireccionesYArchivos) {
    CHipervinculoDlg d;
    abrir(d, QString());
    QLineEdit* pDireccion = d.m_paginaWeb.m_edDireccion;
    for (const char* szEscrito : {"www.", "WWW."}) {
        pDireccion->setText("");
        pDireccion->setText(szEscrito);
        EXPECT_EQ(pDireccion->text(), "http://www.") << szEscrito;
        EXPECT_EQ(pDireccion->cursorPosition(), 11);
        EXPECT_EQ(d.m_strDestino, "http://www.");
    }
    // Deleting "www.x" back to "www." leaves it.
    pDireccion->setText("www.x");
    pDireccion->setText("www.");
    EXPECT_EQ(pDireccion->text(), "www.");

    QTemporaryDir dir;
    const QString strArchivo = dir.filePath("carta uno.dqn");
    QFile(strArchivo).open(QIODevice::WriteOnly);
    m_responder.answerDialog([&](QDialog& dlg) {
        auto& f = static_cast<QFileDialog&>(dlg);
        EXPECT_EQ(f.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(f.nameFilters().first(), "Todos los archivos QNEditor (*.dqn *.rtf *.docx)");
        EXPECT_EQ(f.nameFilters().last(), "Todos (*.*)");
        f.selectFile(strArchivo);
        return int{IDOK};
    });
    d.m_paginaWeb.m_btnArchivo->click();
    EXPECT_EQ(d.m_strDestino, u'"' + strArchivo + u'"');
    EXPECT_EQ(d.m_edTexto->text(), strArchivo);

    // A link opened on a file target shows it as it is stored.
    CHipervinculoDlg otro;
    abrir(otro, "\"/srv/a.rtf\"", "a");
    EXPECT_EQ(otro.m_paginaWeb.m_edDireccion->text(), "\"/srv/a.rtf\"");
    EXPECT_EQ(otro.m_edTexto->text(), "a");
}

TEST_F(Hipervinculo, LugarAbreEnElMarcadorDelDestino) {
    for (const char* n : {"Zeta", "_oculto", "alfa"}) ter::TerInsertBookmarkAtCursor(m_ter, n);
    struct Caso {
        const char* szDestino;
        const char* szElegido;  // null: nothing selected
    };
    const Caso casos[] = {
        {"#ALFA", "alfa"},
        {"#_top", "Principio del documento"},
        {"#_oculto", nullptr},
        {"#falta", nullptr},
    };
    for (const Caso& c : casos) {
        CHipervinculoDlg d;
        abrir(d, c.szDestino);
        EXPECT_TRUE(d.m_btnLugar->isChecked());
        const QTreeWidgetItem* pMarcadores = d.m_paginaLugar.m_wndArbol->topLevelItem(1);
        ASSERT_EQ(pMarcadores->childCount(), 2) << "names beginning with _ are not listed";
        EXPECT_FALSE(pMarcadores->isExpanded());
        const QTreeWidgetItem* pActual = d.m_paginaLugar.m_wndArbol->currentItem();
        EXPECT_EQ(pActual ? pActual->text(0).toStdString() : std::string(),
                  c.szElegido ? c.szElegido : "")
            << c.szDestino;
        EXPECT_EQ(d.m_strDestino,
                  c.szElegido && QString(c.szElegido) == "alfa" ? "#alfa" : c.szDestino);
    }
}

TEST_F(Hipervinculo, AceptarElPrincipioCreaLaMarcaInicial) {
    CHipervinculoDlg d;
    abrir(d, "http://x.org");
    d.OnLugar();
    QTreeWidget* pArbol = d.m_paginaLugar.m_wndArbol;
    pArbol->setCurrentItem(pArbol->topLevelItem(1));  // "Marcadores" alone is no place
    EXPECT_FALSE(d.m_btnAceptar->isEnabled());
    pArbol->setCurrentItem(pArbol->topLevelItem(0));
    EXPECT_EQ(d.m_strDestino, "#_top");
    EXPECT_EQ(d.m_edTexto->text(), "Principio del documento");
    ter::SetTerCursorAbsPos(m_ter, 5);
    d.OnOK();
    EXPECT_EQ(d.result(), IDOK);
    ASSERT_TRUE(ter::TerGoToBookmark(m_ter, "_top", FALSE));
    EXPECT_EQ(ter::GetTerCursorAbsPos(m_ter), 0);

    // Without a control to take the bookmark the dialog says so and stays open.
    CHipervinculoDlg sinControl;
    sinControl.m_strDestino = "#_top";
    ASSERT_TRUE(sinControl.OnInitDialog());
    m_responder.answerMessage(IDOK);
    sinControl.OnOK();
    EXPECT_NE(sinControl.result(), IDOK);
    EXPECT_EQ(m_responder.messageTexts(),
              QStringList{"No se pudo insertar la marca para ir al inicio del documento."});
    EXPECT_EQ(m_responder.messages()[0].type & MB_ICONMASK, unsigned{MB_ICONSTOP});
}

TEST_F(Hipervinculo, CincoCorreosRecientesElMasNuevoPrimero) {
    const auto usar = [&](const QString& strCorreo) {
        CHipervinculoDlg d;
        abrir(d, strCorreo);
        EXPECT_TRUE(d.m_btnCorreo->isChecked());
        d.OnOK();
        EXPECT_EQ(d.result(), IDOK);
    };
    for (int i = 1; i <= 5; ++i) usar(QStringLiteral("mailto:p%1@ejemplo.org").arg(i));
    EXPECT_EQ(correos(), QStringList({"mailto:p5@ejemplo.org", "mailto:p4@ejemplo.org",
                                      "mailto:p3@ejemplo.org", "mailto:p2@ejemplo.org",
                                      "mailto:p1@ejemplo.org", ""}));
    usar("MAILTO:P3@EJEMPLO.ORG");
    EXPECT_EQ(correos().first(), "mailto:p5@ejemplo.org") << "one already listed changes nothing";
    usar("mailto:p6@ejemplo.org?subject=Hola");
    EXPECT_EQ(correos(), QStringList({"mailto:p6@ejemplo.org?subject=Hola", "mailto:p5@ejemplo.org",
                                      "mailto:p4@ejemplo.org", "mailto:p3@ejemplo.org",
                                      "mailto:p2@ejemplo.org", ""}));

    // The page lists them, and choosing one shows its address and subject.
    CHipervinculoDlg d;
    abrir(d, "mailto:otro@ejemplo.org");
    ASSERT_EQ(d.m_paginaCorreo.m_wndLista->count(), 5);
    EXPECT_EQ(d.m_paginaCorreo.m_edDireccion->text(), "mailto:otro@ejemplo.org");
    d.m_paginaCorreo.MostrarDestino(d.m_paginaCorreo.m_wndLista->item(0)->text());
    EXPECT_EQ(d.m_paginaCorreo.m_edDireccion->text(), "mailto:p6@ejemplo.org");
    EXPECT_EQ(d.m_paginaCorreo.m_edAsunto->text(), "Hola");
    EXPECT_EQ(d.m_strDestino, "mailto:p6@ejemplo.org?subject=Hola");
}

}  // namespace
