// The view inside its frames: bringing a hidden view forward and the zoom box on activation.

#include "vista_fixture.h"

#include "frame/MainFrm.h"

#include <QComboBox>

namespace {

TEST_F(VistaTest, ActivarVentanaMuestraLaVistaOcultaConSuTitulo) {
    CMainFrame marco;
    ASSERT_TRUE(marco.LoadFrame(IDR_MAINFRAME));
    auto* pHijo = new framework::CMDIChildWnd;
    auto* pVista = new CVistaPrueba;
    m_pDoc->AddView(pVista);
    ASSERT_TRUE(pHijo->Create(&marco, m_pDoc.get(), pVista));
    m_pDoc->SetTitle(QStringLiteral("Sin título1"));
    m_pDoc->m_strTitulo = QStringLiteral("Contrato de arrendamiento");
    ASSERT_FALSE(pVista->isVisible());

    EXPECT_TRUE(pVista->ActivarVentana());
    EXPECT_TRUE(pVista->isVisible());
    EXPECT_TRUE(pHijo->isMaximized());
    EXPECT_EQ(m_pDoc->GetTitle(), QStringLiteral("Contrato de arrendamiento"));

    // A visible view is left alone.
    m_pDoc->SetTitle(QStringLiteral("Otro"));
    EXPECT_TRUE(pVista->ActivarVentana());
    EXPECT_EQ(m_pDoc->GetTitle(), QStringLiteral("Otro"));

    ter::SetTerZoom(pVista->GetTe(), 75);
    pVista->OnActivateView(TRUE, pVista, nullptr);
    EXPECT_EQ(marco.GetComboZoom()->currentData().toInt(), 75);
}

}  // namespace
