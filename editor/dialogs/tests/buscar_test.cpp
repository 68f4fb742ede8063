#include "dialogs/BuscarDlg.h"

#include "framework/resources.h"
#include "resources/recursos.h"
#include "ter/ter.h"
#include "testsupport/responder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using framework::IDNO;
using framework::IDOK;
using framework::IDYES;

namespace {

const QString kFin = QStringLiteral(
    "QNEditor ha terminado de buscar en el documento. No se ha encontrado el texto buscado.");

class Busqueda : public ::testing::Test {
protected:
    void SetUp() override {
        RegistrarRecursos();
        ter::TerRegisterClass();
        m_ter = ter::CreateTerWindow(ter::kTerClassName, ter::kTerWindowStyle, nullptr,
                                     ter::kFirstPaneId);
        ASSERT_NE(m_ter, nullptr);
        // "uno" at 0 and 17, "Uno" at 8.
        ter::TerInsertText(m_ter, "uno dos Uno tres uno", FALSE);
    }
    void TearDown() override { ter::DestroyTerWindow(m_ter); }

    template <class Dlg>
    void Preparar(Dlg& dlg, const char* texto, int nDireccion, long nCaret) {
        dlg.Crear(nullptr, m_ter);
        dlg.m_edTexto->setText(QString::fromUtf8(texto));
        dlg.m_cmbDireccion->setCurrentIndex(nDireccion);
        ter::SetTerCursorAbsPos(m_ter, nCaret);
        dlg.Reiniciar(FALSE);
    }
    long InicioSeleccion() {
        long l1 = 0, l2 = 0;
        int c1 = 0, c2 = 0;
        ter::GetTerSelection(m_ter, &l1, &c1, &l2, &c2);
        return ter::TerLineColToPos(m_ter, l1, c1);
    }
    QString Texto() {
        ter::TerSelectRange(m_ter, 0, ter::kAbsoluteColumn, ter::kEndOfText, ter::kAbsoluteColumn,
                            FALSE);
        long n = 0;
        QString t;
        if (ter::HGLOBAL h = ter::GetTerSelectedText(m_ter, &n)) {
            t = QString::fromLatin1(static_cast<const char*>(ter::GlobalLock(h)));
            ter::GlobalUnlock(h);
            ter::GlobalFree(h);
        }
        return t;
    }
    ter::HWND m_ter = nullptr;
};

TEST_F(Busqueda, HaciaDelantePreguntaAlFinalYTerminaDondeEmpezo) {
    testsupport::ScriptedResponder r;
    CBuscarDlg dlg;
    Preparar(dlg, "uno", kBuscarAdelante, 4);
    std::vector<long> hits;
    dlg.OnBuscarSiguiente();
    hits.push_back(InicioSeleccion());
    dlg.OnBuscarSiguiente();
    hits.push_back(InicioSeleccion());
    r.answerMessage(IDYES);
    dlg.OnBuscarSiguiente();
    hits.push_back(InicioSeleccion());
    r.answerMessage(IDOK);
    dlg.OnBuscarSiguiente();
    EXPECT_EQ(hits, (std::vector<long>{8, 17, 0}));
    ASSERT_EQ(r.messages().size(), 2u);
    EXPECT_TRUE(r.messages()[0].text.contains(QStringLiteral("llegó al final")));
    EXPECT_EQ(r.messages()[1].text, kFin);
}

TEST_F(Busqueda, NoAlPreguntarTerminaYDejaElUltimoHallazgo) {
    testsupport::ScriptedResponder r;
    CBuscarDlg dlg;
    Preparar(dlg, "tres", kBuscarAdelante, 0);
    dlg.OnBuscarSiguiente();
    EXPECT_EQ(InicioSeleccion(), 12);
    r.answerMessage(IDNO);
    dlg.OnBuscarSiguiente();
    EXPECT_EQ(InicioSeleccion(), 12);
    EXPECT_EQ(r.messages().size(), 1u);
}

TEST_F(Busqueda, TodoNoPreguntaYAtrasVaHaciaElInicio) {
    testsupport::ScriptedResponder r;
    CBuscarDlg todo;
    Preparar(todo, "uno", kBuscarTodo, 10);
    todo.m_chkMayusculas->setChecked(true);
    std::vector<long> hits;
    for (int i = 0; i < 2; ++i) {
        todo.OnBuscarSiguiente();
        hits.push_back(InicioSeleccion());
    }
    EXPECT_EQ(hits, (std::vector<long>{17, 0}));
    r.answerMessage(IDOK);
    todo.OnBuscarSiguiente();  // "Uno" at 8 does not match case: back at the start
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages()[0].text, kFin);

    CBuscarDlg atras;
    Preparar(atras, "uno", kBuscarAtras, 20);
    hits.clear();
    for (int i = 0; i < 3; ++i) {
        atras.OnBuscarSiguiente();
        hits.push_back(InicioSeleccion());
    }
    EXPECT_EQ(hits, (std::vector<long>{17, 8, 0}));
    r.answerMessage(IDNO);
    atras.OnBuscarSiguiente();
    EXPECT_TRUE(r.messages().back().text.contains(QStringLiteral("llegó al inicio")));
}

TEST_F(Busqueda, ReemplazarTodoCuentaYNoVuelveSobreElReemplazo) {
    const struct {
        const char* buscar;
        const char* reemplazo;
        bool palabras;
        const char* texto;
        const char* informe;
    } kCasos[] = {
        {"uno", "uno uno", false, "uno uno dos uno uno tres uno uno",
         "QNEditor terminó de buscar en documento y realizó 3 reemplazos."},
        {"tres", "3", false, "uno dos Uno 3 uno",
         "QNEditor terminó de buscar en documento. 1 reemplazo realizado."},
        {"cuatro", "4", false, "uno dos Uno tres uno",
         "QNEditor terminó de buscar en documento. No se encontró el elemento buscado."},
        {"un", "X", true, "uno dos Uno tres uno",
         "QNEditor terminó de buscar en documento. No se encontró el elemento buscado."},
    };
    for (const auto& c : kCasos) {
        ter::TerSelectRange(m_ter, 0, ter::kAbsoluteColumn, ter::kEndOfText, ter::kAbsoluteColumn,
                            FALSE);
        ter::TerInsertText(m_ter, "uno dos Uno tres uno", FALSE);
        testsupport::ScriptedResponder r;
        CReemplazarDlg dlg;
        Preparar(dlg, c.buscar, kBuscarAdelante, 0);
        dlg.m_chkPalabras->setChecked(c.palabras);
        dlg.m_edReemplazo->setText(QString::fromUtf8(c.reemplazo));
        r.answerMessage(IDOK);
        dlg.OnReemplazarTodo();
        EXPECT_EQ(Texto(), QString::fromUtf8(c.texto)) << c.buscar;
        ASSERT_EQ(r.messages().size(), 1u);
        EXPECT_EQ(r.messages()[0].text, QString::fromUtf8(c.informe));
    }
}

// Each report is the string table's text: another text there is what the user sees.
TEST_F(Busqueda, LosAvisosSonLosDeLaTablaDeCadenas) {
    const struct {
        UINT id;
        bool reemplazar;
        const char* buscar;
        int direccion;
        long caret;
        const char* aviso;
    } kCasos[] = {
        {202, false, "uno", kBuscarAdelante, 18, "202"},
        {203, false, "uno", kBuscarAtras, 0, "203"},
        {204, false, "cuatro", kBuscarTodo, 0, "204"},
        {147, true, "uno", kBuscarAdelante, 0, "147: 3"},
        {148, true, "tres", kBuscarAdelante, 0, "148"},
        {149, true, "cuatro", kBuscarAdelante, 0, "149"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.id);
        const QByteArray otro = c.id == 147 ? QByteArray("147: %d") : QByteArray::number(c.id);
        const framework::StringResource cambio[] = {{c.id, otro.constData()}};
        framework::AddStringTable(cambio);
        testsupport::ScriptedResponder r;
        r.answerMessagesAlways(IDNO);
        if (c.reemplazar) {
            CReemplazarDlg dlg;
            Preparar(dlg, c.buscar, c.direccion, c.caret);
            dlg.m_edReemplazo->setText(QStringLiteral("x"));
            dlg.OnReemplazarTodo();
        } else {
            CBuscarDlg dlg;
            Preparar(dlg, c.buscar, c.direccion, c.caret);
            dlg.OnBuscarSiguiente();
        }
        EXPECT_EQ(r.messageTexts().join(u'|').toStdString(), c.aviso);
        RegistrarRecursos();
    }
}

TEST_F(Busqueda, ReemplazarUnoYSeguirAlSiguiente) {
    testsupport::ScriptedResponder r;
    CReemplazarDlg dlg;
    Preparar(dlg, "uno", kBuscarAdelante, 0);
    dlg.m_chkMayusculas->setChecked(true);
    dlg.m_edReemplazo->setText(QStringLiteral("1"));
    dlg.OnReemplazar();  // finds the first hit, replaces it and selects the next one
    EXPECT_TRUE(dlg.m_bSeleccionado);
    EXPECT_EQ(dlg.m_nEncontrado, 15);
    r.answerMessage(IDNO);
    dlg.OnReemplazar();
    EXPECT_EQ(Texto(), QStringLiteral("1 dos Uno tres 1"));
}

TEST_F(Busqueda, TextoProtegidoSeDejaYSeSigueConElSiguiente) {
    // The first "uno" is protected.
    ter::TerSelectRange(m_ter, 0, ter::kAbsoluteColumn, 3, ter::kAbsoluteColumn, FALSE);
    ter::SetTerCharStyle(m_ter, ter::kStyleProtected, TRUE, FALSE);
    ter::TerDeselect(m_ter, FALSE);
    testsupport::ScriptedResponder r;
    r.answerMessagesAlways(IDOK);
    CReemplazarDlg dlg;
    Preparar(dlg, "uno", kBuscarAdelante, 0);
    dlg.m_chkMayusculas->setChecked(true);
    dlg.m_edReemplazo->setText(QStringLiteral("1"));
    dlg.OnReemplazar();
    EXPECT_EQ(Texto(), QStringLiteral("uno dos Uno tres uno"));
    EXPECT_EQ(dlg.m_nEncontrado, 17);
    dlg.OnReemplazarTodo();
    EXPECT_EQ(Texto(), QStringLiteral("uno dos Uno tres 1"));
    EXPECT_TRUE(r.messageTexts().contains(
        QStringLiteral("QNEditor terminó de buscar en documento. 1 reemplazo realizado.")));
}

TEST_F(Busqueda, CamposYTablasEnLasPosicionesDelControl) {
    ter::SetTerCursorAbsPos(m_ter, 20);
    ter::TerInsertText(m_ter, " ", FALSE);
    ASSERT_TRUE(ter::TerInsertField(m_ter, "CMP:00000001", "<Fecha uno>", FALSE));
    ter::TerInsertText(m_ter, "\r", FALSE);
    ASSERT_GT(ter::TerInsertTable(m_ter, 1, 2, FALSE), 0);
    ter::TerInsertText(m_ter, "celda uno", FALSE);
    testsupport::ScriptedResponder r;
    CBuscarDlg dlg;
    Preparar(dlg, "uno", kBuscarTodo, 18);
    dlg.m_chkPalabras->setChecked(true);
    QStringList hallados;
    for (int i = 0; i < 3; ++i) {
        dlg.OnBuscarSiguiente();
        long n = 0;
        if (ter::HGLOBAL h = ter::GetTerSelectedText(m_ter, &n)) {
            hallados << QString::fromLatin1(static_cast<const char*>(ter::GlobalLock(h)));
            ter::GlobalUnlock(h);
            ter::GlobalFree(h);
        }
    }
    // The field's text and the cell's are searched as the document's own text; a field is
    // selected whole.
    hallados.sort();
    EXPECT_EQ(hallados, (QStringList{QStringLiteral("<Fecha uno>"), QStringLiteral("uno"),
                                     QStringLiteral("uno")}));
    EXPECT_TRUE(r.messages().empty());
}

// Tab from the searched text goes to the replacement, as the dialog reads top to bottom: the
// user types one, then the other.
TEST_F(Busqueda, ElTabulDelTextoBuscadoLlevaAlReemplazo) {
    CReemplazarDlg dlg;
    dlg.Crear(nullptr, m_ter);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    dlg.m_edTexto->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), dlg.m_edTexto);
    QTest::keyClick(dlg.m_edTexto, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg.m_edReemplazo);
}

}  // namespace
