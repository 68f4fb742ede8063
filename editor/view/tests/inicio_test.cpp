// The view's set-up when its document is first shown.

#include "vista_fixture.h"

#include "app/carpetas.h"
#include "dialogs/MensajeDlg.h"
#include "framework/resources.h"
#include "testsupport/environment.h"
#include "testsupport/responder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>

#include <array>
#include <optional>

namespace {

class InicioTest : public VistaTest {
protected:
    QTextEdit* superficie() { return ter::TerWidget(te())->findChild<QTextEdit*>(); }
    // Types a text as the keyboard would, accented letters too.
    void teclear(const QString& strTexto) {
        for (const QChar c : strTexto) {
            const int nTecla = c == u' ' ? int(Qt::Key_Space)
                               : c.toLatin1() >= 'a' && c.toLatin1() <= 'z'
                                   ? Qt::Key_A + (c.toLatin1() - 'a')
                                   : int(Qt::Key_unknown);
            QKeyEvent pulsar(QEvent::KeyPress, nTecla, Qt::NoModifier, QString(c));
            QKeyEvent soltar(QEvent::KeyRelease, nTecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(superficie(), &pulsar);
            QApplication::sendEvent(superficie(), &soltar);
        }
    }
};

TEST_F(InicioTest, ZoomYVistaPorDefectoSegunElAnchoDeLaPantalla) {
    const struct {
        int ancho;
        int zoom;
        bool disenoImpresion;
    } kCasos[] = {
        {640, 95, false},
        {641, 100, false},
        {800, 100, false},
        {801, 100, true},
    };
    for (const auto& c : kCasos) {
        CAjustes::Borrar(kSeccionConfiguracion, QStringLiteral("Zoom"));
        CAjustes::Borrar(kSeccionConfiguracion, QStringLiteral("Vista"));
        CVistaPrueba vista;
        vista.m_nAncho = c.ancho;
        vista.OnInitialUpdate();
        EXPECT_EQ(ter::SetTerZoom(vista.GetTe(), ter::kZoomQuery), c.zoom) << c.ancho;
        EXPECT_EQ(vista.ComandoTeMarcado(ter::ID_PAGE_MODE) != FALSE, c.disenoImpresion) << c.ancho;
    }
}

TEST_F(InicioTest, LosAjustesGuardadosMandanSobreElAncho) {
    CAjustes::EscribirEntero(kSeccionConfiguracion, QStringLiteral("Zoom"), 150);
    CAjustes::EscribirEntero(kSeccionConfiguracion, QStringLiteral("Vista"), 1);
    m_pVista->m_nAncho = 640;
    m_pVista->OnInitialUpdate();
    EXPECT_EQ(ter::SetTerZoom(te(), ter::kZoomQuery), 150);
    EXPECT_TRUE(m_pVista->ComandoTeMarcado(ter::ID_PAGE_MODE));
}

// An automation member that loads another document into the view shows it again: the modes
// that the first display switched on stay on.
TEST_F(InicioTest, UnaSegundaPresentacionConservaLosModos) {
    CAjustes::Borrar(kSeccionConfiguracion, QStringLiteral("Vista"));
    m_pVista->m_nAncho = 1280;
    const int kModos[] = {ter::ID_WORD_WRAP, ter::ID_PAGE_MODE, ter::ID_SMART_QUOTES,
                          ter::ID_SHOW_HIDDEN, ter::ID_FIELD_NAMES};
    m_pVista->OnInitialUpdate();
    std::vector<BOOL> primera;
    for (int nModo : kModos) primera.push_back(m_pVista->ComandoTeMarcado(nModo));
    EXPECT_TRUE(m_pVista->ComandoTeMarcado(ter::ID_PAGE_MODE));
    m_pVista->OnInitialUpdate();
    for (std::size_t i = 0; i < std::size(kModos); ++i)
        EXPECT_EQ(m_pVista->ComandoTeMarcado(kModos[i]), primera[i]) << kModos[i];
}

TEST_F(InicioTest, DejaElControlListoYSinCambios) {
    escribir("protegido");
    ter::TerSelectRange(te(), 0, ter::kAbsoluteColumn, 4, ter::kAbsoluteColumn, FALSE);
    ter::SetTerCharStyle(te(), ter::kStyleProtected, TRUE, FALSE);
    ter::TerDeselect(te(), FALSE);
    m_pDoc->SetModifiedFlag(TRUE);

    m_pVista->OnInitialUpdate();

    UINT nEstilo = 0;
    ASSERT_TRUE(ter::GetFontInfo(te(), ter::GetTerFontId(te(), 0, 1), nullptr, nullptr, &nEstilo));
    EXPECT_EQ(nEstilo & ter::kStyleProtected, 0u) << "protected text is editable again";
    EXPECT_EQ(ter::GetTerCommandState(te(), ter::ID_EDIT_HDR_FTR), 0);
    EXPECT_EQ(ter::GetTerCursorAbsPos(te()), 0);
    EXPECT_FALSE(ter::GetTerModified(te()));
    EXPECT_FALSE(m_pDoc->IsModified());
    EXPECT_FALSE(m_pVista->ComandoTeHabilitado(ter::ID_FILE_COMMANDS));
    EXPECT_FALSE(m_pVista->ComandoTeHabilitado(ter::ID_EMBEDDED_OBJECTS));
    EXPECT_EQ(m_pDoc->m_nValidaciones, 0) << "an unsigned document is not checked";
    EXPECT_FALSE(m_pDoc->EsSoloLectura());
}

TEST_F(InicioTest, LosTextosDelControlVienenDeLaTablaDeCadenas) {
    m_pVista->OnInitialUpdate();
    const struct {
        int control;
        UINT cadena;
    } kPares[] = {{147, 400}, {151, 401}, {148, 402}, {198, 403}, {149, 404}, {150, 405},
                  {83, 410},  {40, 411},  {32, 412},  {123, 413}, {84, 414},  {79, 415},
                  {8, 416},   {194, 409}, {33, 408},  {199, 406}, {200, 407}, {114, 418},
                  {165, 417}, {217, 419}, {218, 420}, {219, 421}, {220, 422}, {221, 423},
                  {229, 424}, {230, 425}, {154, 426}, {153, 427}};
    for (const auto& p : kPares) {
        EXPECT_FALSE(framework::LoadString(p.cadena).isEmpty()) << p.cadena;
        EXPECT_EQ(ter::GetTerMessageText(te(), p.control), framework::LoadString(p.cadena))
            << p.control;
    }
    EXPECT_EQ(ter::GetTerMessageText(te(), 147), QString::fromUtf8("Salto de página"));
}

TEST_F(InicioTest, AutocorreccionDesdeLaListaDelUsuario) {
    CAjustes::EscribirSiNo(kSeccionConfiguracion, QStringLiteral("Autocorregir"), true);
    QByteArray lista =
        "  qn\t  QNEditor\r\n"
        "sintabulador\r\n"
        "\tsinclave\r\n"
        "ej\tpor ejemplo\tcon tabulador\n";
    lista +=
        "\xF1u\t\xF1"
        "and\xFA\r\n";  // Windows-1252
    ASSERT_TRUE(testsupport::writeFile(CCarpetas::DirDatosUsuario() + "Autocompletar.dat", lista));
    m_pVista->OnInitialUpdate();
    m_pVista->NuevoContenido();
    teclear(QString::fromUtf8("qn ej ñu sintabulador "));
    EXPECT_EQ(texto(),
              "QNEditor por ejemplo\tcon tabulador \xF1"
              "and\xFA sintabulador ");
}

TEST_F(InicioTest, SinAutocorreccionNoSeReemplazaNada) {
    ASSERT_TRUE(testsupport::writeFile(CCarpetas::DirDatosUsuario() + "Autocompletar.dat",
                                       "qn\tQNEditor\r\n"));
    m_pVista->OnInitialUpdate();
    m_pVista->NuevoContenido();
    teclear(QStringLiteral("qn "));
    EXPECT_EQ(texto(), "qn ");
}

TEST_F(InicioTest, UnDocumentoFirmadoAbreDeSoloLecturaYSeComprueba) {
    for (const bool valida : {true, false}) {
        testsupport::ScriptedResponder respuestas;
        std::optional<std::array<QString, 3>> mostrado;
        if (!valida)
            respuestas.answerDialog([&mostrado](QDialog& d) {
                auto& m = dynamic_cast<CMensajeDlg&>(d);
                mostrado = {m.m_strEncabezado, m.m_strMensaje, m.m_strDetalle};
                return framework::IDOK;
            });
        m_pDoc->m_strFirma = QStringLiteral("MIIB...");
        m_pDoc->m_bFirmaValida = valida;
        m_pDoc->m_bSoloLectura = FALSE;
        m_pVista->OnInitialUpdate();
        EXPECT_TRUE(m_pDoc->EsSoloLectura()) << valida;
        EXPECT_EQ(m_pDoc->GetEstadoFirma(), valida ? kFirmaValida : kFirmaInvalida);
        EXPECT_TRUE(respuestas.messages().empty());
        EXPECT_TRUE(respuestas.allAnswersUsed());
        if (valida) continue;
        ASSERT_TRUE(mostrado.has_value());
        EXPECT_EQ((*mostrado)[0], QString::fromUtf8("Firma digital inválida"));
        EXPECT_EQ((*mostrado)[1], framework::LoadString(154));
        EXPECT_EQ((*mostrado)[2], m_pDoc->m_strCausa);
    }
}

TEST_F(InicioTest, ElTemporizadorDeUnMinutoHaceLaCopiaDelDocumento) {
    m_pVista->OnInitialUpdate();
    m_pVista->OnTimer(kTimerAutoGuardar);
    m_pVista->OnTimer(kTimerAutoGuardar);
    EXPECT_EQ(m_pDoc->m_nAutoGuardados, 2);
}

}  // namespace
