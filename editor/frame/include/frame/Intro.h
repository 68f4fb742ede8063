#pragma once
// The splash window shown in the middle of the screen while the editor starts.
//
// Widgets live on the user-interface thread only, so the splash has no thread of its own: it is
// a top-level window of that thread, and the start-up gives it a chance to paint between its
// steps (Refrescar); the picture is static, so that keeps it on screen and painted for the whole
// start-up.

#include <QWidget>

class CIntroWnd : public QWidget {
public:
    CIntroWnd();

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CIntroCtrl {
public:
    CIntroCtrl() = default;
    ~CIntroCtrl();  // stops the splash
    CIntroCtrl(const CIntroCtrl&) = delete;
    CIntroCtrl& operator=(const CIntroCtrl&) = delete;

    void Iniciar();
    // Paints the splash now, when it is up.
    void Refrescar();
    void Detener();
    bool Activo() const { return m_pWnd != nullptr; }

    // Splashes shown since the program started (tests).
    static int s_nMostradas;

private:
    CIntroWnd* m_pWnd = nullptr;
};
