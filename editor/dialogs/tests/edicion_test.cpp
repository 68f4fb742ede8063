// The editing commands' dialogs: change case, footnote, insert table, go to, symbol, bookmark.

#include "app/ajustes.h"
#include "dialogs/DialogosEdicion.h"
#include "dialogs/MarcadorDlg.h"
#include "dialogs/SimboloDlg.h"
#include "framework/interaction.h"
#include "resources/recursos.h"
#include "ter/constants.h"
#include "ter/ter.h"
#include "testsupport/responder.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace framework;

namespace {

class Edicion : public testing::Test {
protected:
    void SetUp() override { RegistrarRecursos(); }
    testsupport::ScriptedResponder m_responder;
};

TEST_F(Edicion, CambiarMayusculas) {
    for (int eleccion : {CMayusculasDlg::kMinusculas, CMayusculasDlg::kMayusculas}) {
        CMayusculasDlg d;
        d.m_nEleccion = eleccion;
        d.OnInitDialog();
        EXPECT_EQ(d.m_btnMinusculas->isChecked(), eleccion == CMayusculasDlg::kMinusculas);
        d.m_btnMinusculas->setChecked(eleccion != CMayusculasDlg::kMinusculas);
        d.m_btnMayusculas->setChecked(eleccion == CMayusculasDlg::kMinusculas);
        d.OnOK();
        EXPECT_NE(d.m_nEleccion, eleccion);
    }
    EXPECT_EQ(CMayusculasDlg().m_nEleccion, CMayusculasDlg::kMayusculas);
}

TEST_F(Edicion, NotaAlPieExigeMarcaYTexto) {
    struct Caso {
        const char *marca, *texto, *mensaje;
    };
    const Caso casos[] = {{"   ", "Texto", "Debe indicar la marca asociada a la nota al pie"},
                          {"*", " ", "Debe indicar el texto de la nota al pie"},
                          {" * ", " Una nota ", nullptr}};
    for (const Caso& c : casos) {
        CNotaAlPieDlg d;
        d.OnInitDialog();
        EXPECT_TRUE(d.m_btnAlPie->isChecked());
        d.m_edMarca->setText(c.marca);
        d.m_edTexto->setText(c.texto);
        if (c.mensaje) m_responder.answerMessage(IDOK);
        d.OnOK();
        EXPECT_EQ(d.result() == IDOK, c.mensaje == nullptr) << c.marca;
        if (c.mensaje) {
            EXPECT_EQ(m_responder.messageTexts().last(), QString::fromUtf8(c.mensaje));
        } else {
            EXPECT_EQ(d.m_strMarca, "*");
            EXPECT_EQ(d.m_strTexto, "Una nota");
            EXPECT_TRUE(d.m_bNotaAlPie);
        }
    }
}

TEST_F(Edicion, InsertarTablaConSusLimites) {
    struct Caso {
        const char *columnas, *filas;
        bool acepta;
    };
    const Caso casos[] = {{"51", "2", false},
                          {"5", "201", false},
                          {"0", "2", false},
                          {"50", "200", true},
                          {"1", "1", true}};
    for (const Caso& c : casos) {
        CInsertarTablaDlg d;
        d.OnInitDialog();
        EXPECT_EQ(d.m_edColumnas->text(), "5");
        EXPECT_EQ(d.m_edFilas->text(), "2");
        EXPECT_TRUE(d.m_btnFijo->isChecked());
        d.m_edColumnas->setText(c.columnas);
        d.m_edFilas->setText(c.filas);
        d.m_btnAutoajustar->setChecked(true);
        if (!c.acepta) m_responder.answerMessage(IDOK);
        d.OnOK();
        EXPECT_EQ(d.result() == IDOK, c.acepta) << c.columnas << "x" << c.filas;
        EXPECT_TRUE(d.m_bAutoajustar);
        if (c.acepta) {
            EXPECT_EQ(QString::number(d.m_nColumnas), c.columnas);
        }
    }
}

TEST_F(Edicion, IrAPagina) {
    CIrADlg inicio;
    inicio.OnInitDialog();
    inicio.OnIrA(1);
    EXPECT_EQ(inicio.m_nPagina, 1);
    EXPECT_EQ(inicio.result(), IDOK);
    CIrADlg final;
    final.OnInitDialog();
    final.OnIrA(9999);
    EXPECT_EQ(final.m_nPagina, 9999);
    EXPECT_EQ(final.m_edPagina->text(), "9999");
    for (const auto& [texto, acepta] :
         {std::pair<const char*, bool>{"0", false}, {"10000", false}, {"37", true}}) {
        CIrADlg d;
        d.OnInitDialog();
        d.m_edPagina->setText(texto);
        if (!acepta) m_responder.answerMessage(IDOK);
        d.OnOK();
        EXPECT_EQ(d.result() == IDOK, acepta) << texto;
    }
}

void raton(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButtons botones) {
    QMouseEvent e(tipo, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, botones,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

TEST_F(Edicion, SimboloLaPrimeraVezYLaSiguiente) {
    CSimboloDlg primera;
    EXPECT_EQ(primera.m_strFuente, "Symbol");
    EXPECT_EQ(primera.m_nCaracter, 32);
    primera.OnInitDialog();
    ASSERT_GT(primera.m_wndFuentes->count(), 0);
    const QString fuente = primera.m_wndFuentes->itemText(primera.m_wndFuentes->count() - 1);
    primera.OnFuente(fuente);
    // Row 1, column 2 holds 32 + 28 + 2.
    const QPoint celda = primera.Celda(62).center();
    EXPECT_EQ(primera.CaracterEn(celda), 62);
    raton(&primera, QEvent::MouseButtonDblClick, celda, Qt::LeftButton);
    EXPECT_EQ(primera.result(), IDOK);

    CSimboloDlg otra;
    EXPECT_EQ(otra.m_strFuente, fuente);
    EXPECT_EQ(otra.m_nCaracter, 62);
}

TEST_F(Edicion, SimboloSigueAlRatonMientrasSeArrastra) {
    CSimboloDlg d;
    d.OnInitDialog();
    raton(&d, QEvent::MouseButtonPress, d.Celda(40).center(), Qt::LeftButton);
    EXPECT_EQ(d.m_nCaracter, 40);
    raton(&d, QEvent::MouseMove, d.Celda(41).center(), Qt::LeftButton);
    raton(&d, QEvent::MouseMove, d.Celda(255).center(), Qt::LeftButton);
    EXPECT_EQ(d.m_nCaracter, 255);
    raton(&d, QEvent::MouseMove, QPoint(2, 2), Qt::LeftButton);  // outside the grid
    raton(&d, QEvent::MouseButtonRelease, QPoint(2, 2), Qt::NoButton);
    EXPECT_EQ(d.m_nCaracter, 255);
    raton(&d, QEvent::MouseMove, d.Celda(50).center(), Qt::NoButton);  // no longer tracking
    EXPECT_EQ(d.m_nCaracter, 255);
    EXPECT_EQ(d.CaracterEn(QPoint(d.m_rcRejilla.right() + 5, d.m_rcRejilla.top())), 0);
}

TEST_F(Edicion, SimboloConUnaFuenteQueYaNoEsta) {
    CAjustes::EscribirTexto(kSeccionRecientes, QStringLiteral("SímboloFont"), "NoInstalada XYZ");
    CSimboloDlg d;
    d.OnInitDialog();
    EXPECT_EQ(d.m_wndFuentes->currentIndex(), 0);
    EXPECT_EQ(d.m_strFuente, "NoInstalada XYZ");
}

class Marcador : public Edicion {
protected:
    void SetUp() override {
        Edicion::SetUp();
        ter::TerRegisterClass();
        m_ter = ter::CreateTerWindow(ter::kTerClassName, ter::kTerWindowStyle, nullptr,
                                     ter::kFirstPaneId);
        ASSERT_NE(m_ter, nullptr);
        ter::TerInsertText(m_ter, "Texto del documento", TRUE);
        for (const char* n : {"Zeta", "_top", "Alfa"}) ter::TerInsertBookmarkAtCursor(m_ter, n);
    }
    void TearDown() override { ter::DestroyTerWindow(m_ter); }
    QStringList marcadores() {
        QStringList s;
        for (int i = 0; i < ter::GetTerBookmark(m_ter, -1); ++i) {
            char nombre[256] = {};
            ter::GetTerBookmark(m_ter, i, nombre);
            s << nombre;
        }
        return s;
    }
    ter::HWND m_ter = nullptr;
};

TEST_F(Marcador, ListaSinLosPropiosYEliminaPorNombre) {
    CMarcadorDlg d;
    d.m_hWndTer = m_ter;
    d.OnInitDialog();
    ASSERT_EQ(d.m_wndLista->count(), 2);
    EXPECT_EQ(d.m_wndLista->item(0)->text(), "Alfa");
    EXPECT_EQ(d.m_wndLista->item(1)->text(), "Zeta");
    EXPECT_EQ(d.m_edNombre->text(), "Alfa");
    EXPECT_TRUE(d.m_btnEliminar->isEnabled());
    d.OnEliminar();
    EXPECT_EQ(marcadores(), QStringList({"Zeta", "_top"}));
    EXPECT_EQ(d.m_wndLista->count(), 1);
    EXPECT_EQ(d.m_btnCancelar->text(), "Cerrar");
    for (QPushButton* b : {d.m_btnAgregar, d.m_btnEliminar, d.m_btnIrA})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_NE(d.result(), IDOK);  // still open
}

TEST_F(Marcador, NombresQueSePuedenAgregar) {
    CMarcadorDlg d;
    d.m_hWndTer = m_ter;
    d.OnInitDialog();
    const std::pair<QString, bool> casos[] = {{"", false}, {"con blanco", false}, {"Nuevo", true}};
    for (const auto& [nombre, activo] : casos) {
        d.m_edNombre->setText(nombre);
        d.OnCambioNombre();
        EXPECT_EQ(d.m_btnAgregar->isEnabled(), activo) << qPrintable(nombre);
        EXPECT_FALSE(d.m_btnIrA->isEnabled());
    }
    d.m_edNombre->setText(QString(81, u'x'));
    EXPECT_EQ(d.m_edNombre->text().size(), 80);
    d.m_edNombre->setText("Nuevo");
    d.OnCambioNombre();
    d.OnAgregar();
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_TRUE(marcadores().contains("Nuevo"));
}

TEST_F(Marcador, IrAUnMarcadorCierra) {
    CMarcadorDlg d;
    d.m_hWndTer = m_ter;
    d.OnInitDialog();
    d.m_wndLista->setCurrentRow(1);
    d.OnSeleccion();
    d.OnIrA();
    EXPECT_EQ(d.result(), IDOK);
}

}  // namespace
