#pragma once
// The main frame's toolbars, which remember whether they are shown, and its status bar, which
// draws the signature pane itself.

#include "framework/frame.h"

class CBarraHerramientas : public framework::CToolBar {
public:
    explicit CBarraHerramientas(framework::CFrameWnd* frame);

    // Writes "Sí" or "No" under "Barras de Herramientas", named by the bar's title.
    void GuardarEstado();
    // TRUE only when the stored value (default "Sí" or "No") is "sí" in any letter case.
    BOOL CargarEstado(BOOL visibleDefault);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    framework::CFrameWnd* m_pMarco;
};

class CBarraEstado : public framework::CStatusBar {
public:
    explicit CBarraEstado(QWidget* parent = nullptr);
    // Pane 7 draws the signature state: a seal for "FRM", an open padlock for any other text,
    // nothing while empty.
    BOOL SetIndicators(const UINT* ids, int count);
    static constexpr int kPanelFirma = 7;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void DibujarFirma(QWidget* panel);
    void OnLButtonDblClk();
};
