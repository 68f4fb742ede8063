// The review commands through the command routing, with the control's confirmations answered;
// and the view modes and the footnote view.

#include "insertar_fixture.h"

#include "app/ajustes.h"

namespace {

// "Hola " written before tracking; "mundo" inserted and "la" deleted while tracking.
class RevisionTest : public InsertarFixture {
protected:
    void SetUp() override {
        InsertarFixture::SetUp();
        m_pVista->OnInitialUpdate();
        escribir("Hola ");
        ejecutar(ID_RESALTAR_CAMBIOS);
        ASSERT_TRUE(marcado(ID_RESALTAR_CAMBIOS));
        escribir("mundo");
        ter::TerSelectRange(te(), 2, ter::kAbsoluteColumn, 4, ter::kAbsoluteColumn, FALSE);
        ASSERT_TRUE(ter::TerDeleteSelection(te(), FALSE));
    }
    std::string seleccion() {
        long nLong = 0;
        std::string s;
        if (ter::HGLOBAL h = ter::GetTerSelectedText(te(), &nLong)) {
            s = static_cast<const char*>(ter::GlobalLock(h));
            ter::GlobalUnlock(h);
            ter::GlobalFree(h);
        }
        return s;
    }
};

TEST_F(RevisionTest, PasoACambioAceptarYRechazar) {
    ter::SetTerCursorAbsPos(te(), 0);
    // While tracking, a single change stays as it is even when the control offers the command.
    ejecutar(ID_BUSCAR_SIGUIENTE);
    ASSERT_EQ(seleccion(), "la");
    const bool bHabilitado = habilitado(ID_RECHAZAR_CAMBIO);
    EXPECT_EQ(bHabilitado, m_pVista->ComandoTeHabilitado(ter::ID_REJECT_CHANGE) != FALSE);
    ejecutar(ID_RECHAZAR_CAMBIO);
    ejecutar(ID_ACEPTAR_CAMBIO);
    EXPECT_EQ(seleccion(), "la");

    ejecutar(ID_RESALTAR_CAMBIOS);
    EXPECT_FALSE(marcado(ID_RESALTAR_CAMBIOS));
    EXPECT_TRUE(habilitado(ID_RECHAZAR_CAMBIO));
    ejecutar(ID_RECHAZAR_CAMBIO);  // the deletion is undone
    ejecutar(ID_BUSCAR_SIGUIENTE);
    EXPECT_EQ(seleccion(), "mundo");
    ejecutar(ID_ACEPTAR_CAMBIO);
    EXPECT_EQ(texto(), "Hola mundo");

    // Past the last change the caret stays and the control says so.
    ter::SetTerCursorAbsPos(te(), 3);
    m_respuestas.answerMessage(framework::IDOK);
    ejecutar(ID_BUSCAR_ANTERIOR);
    EXPECT_EQ(ter::GetTerCursorAbsPos(te()), 3);
    EXPECT_EQ(m_respuestas.messageTexts(),
              QStringList{
                  QString::fromUtf8("No hay más cambios.\n\n(Intente en la dirección contraria)")});
    EXPECT_TRUE(habilitado(ID_BUSCAR_SIGUIENTE));
    EXPECT_TRUE(habilitado(ID_BUSCAR_ANTERIOR));
    EXPECT_FALSE(habilitado(ID_ACEPTAR_TODOS)) << "no change is left";
}

TEST_F(RevisionTest, AceptarYRechazarTodosConLaConfirmacionDelControl) {
    ejecutar(ID_RESALTAR_CAMBIOS);
    struct Caso {
        UINT nComando;
        int nRespuesta;
        const char* szTexto;
        const char* szConfirmacion;
    };
    const Caso casos[] = {
        {ID_ACEPTAR_TODOS, framework::IDNO, "Hola mundo",
         "¿Está seguro que desea aceptar todo los cambios?"},
        {ID_RECHAZAR_TODOS, framework::IDNO, "Hola mundo",
         "¿Está seguro que desea rechazar todos los cambios?"},
        {ID_ACEPTAR_TODOS, framework::IDYES, "Ho mundo",
         "¿Está seguro que desea aceptar todo los cambios?"},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(habilitado(c.nComando)) << c.nComando;
        m_respuestas.answerMessage(c.nRespuesta);
        if (c.nRespuesta == framework::IDYES) m_respuestas.answerMessage(framework::IDOK);
        ejecutar(c.nComando);
        EXPECT_EQ(texto(), c.szTexto);
        EXPECT_TRUE(m_respuestas.messageTexts().contains(QString::fromUtf8(c.szConfirmacion)));
    }
    EXPECT_EQ(m_respuestas.messageTexts().last(), "Total de cambios aceptados: 2");
    EXPECT_FALSE(habilitado(ID_RECHAZAR_TODOS));
}

class VistaModosTest : public InsertarFixture {};

TEST_F(VistaModosTest, NormalYDisenoEscribenVistaSoloAlCambiar) {
    const auto vista = [] { return CAjustes::LeerEntero(kSeccionConfiguracion, "Vista", -1); };
    if (!m_pVista->ComandoTeMarcado(ter::ID_PAGE_MODE)) {
        ASSERT_TRUE(ter::TerRunCommand(te(), ter::ID_PAGE_MODE));
    }
    EXPECT_TRUE(marcado(ID_VISTA_DISENO));
    EXPECT_FALSE(marcado(ID_VISTA_NORMAL));
    ejecutar(ID_VISTA_DISENO);
    EXPECT_EQ(vista(), -1) << "already in page layout: nothing written";
    ejecutar(ID_VISTA_NORMAL);
    EXPECT_EQ(vista(), 0);
    EXPECT_TRUE(marcado(ID_VISTA_NORMAL));
    CAjustes::Borrar(kSeccionConfiguracion, "Vista");
    ejecutar(ID_VISTA_NORMAL);
    EXPECT_EQ(vista(), -1) << "already in normal view: nothing written";
    ejecutar(ID_VISTA_DISENO);
    EXPECT_EQ(vista(), 1);
    EXPECT_TRUE(m_pVista->ComandoTeMarcado(ter::ID_PAGE_MODE));
}

TEST_F(VistaModosTest, VistaDeNotasYRevisionAlMostrarse) {
    EXPECT_FALSE(marcado(ID_VER_NOTAS));
    ejecutar(ID_VER_NOTAS);
    EXPECT_TRUE(m_pVista->ComandoTeMarcado(ter::ID_FOOTNOTE_VIEW));
    EXPECT_TRUE(m_pVista->ComandoTeMarcado(ter::ID_ENDNOTE_VIEW));
    EXPECT_TRUE(marcado(ID_VER_NOTAS));
    ter::TerRunCommand(te(), ter::ID_FOOTNOTE_VIEW);
    EXPECT_TRUE(marcado(ID_VER_NOTAS)) << "either view marks the command";
    ejecutar(ID_VER_NOTAS);
    EXPECT_FALSE(m_pVista->ComandoTeMarcado(ter::ID_ENDNOTE_VIEW));

    // Showing the window starts the live spelling check when the settings ask for it, once.
    for (const bool bRevisar : {false, true}) {
        g_bRevisarOrtografia = bRevisar;
        m_pVista->hide();
        m_pVista->show();
        m_pVista->hide();
        m_pVista->show();
        EXPECT_EQ(m_pVista->ComandoTeMarcado(ter::ID_SPELL_LIVE) != FALSE, bRevisar);
    }
    g_bRevisarOrtografia = false;
}

}  // namespace
