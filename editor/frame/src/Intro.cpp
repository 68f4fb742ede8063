#include "frame/Intro.h"

#include "resources/recursos.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

int CIntroCtrl::s_nMostradas = 0;

CIntroWnd::CIntroWnd() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("QNEditor"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    const QSize picture = CargarBitmap(IDB_INTRO).size();
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->geometry()
                             : QRect(0, 0, picture.width(), picture.height());
    setGeometry((screen.width() - picture.width()) / 2, (screen.height() - picture.height()) / 2,
                picture.width(), picture.height());
}

void CIntroWnd::paintEvent(QPaintEvent*) {
    // Loaded each time it is painted and let go afterwards.
    QPainter(this).drawPixmap(0, 0, CargarBitmap(IDB_INTRO));
}

CIntroCtrl::~CIntroCtrl() {
    Detener();
}

void CIntroCtrl::Iniciar() {
    if (m_pWnd) return;
    m_pWnd = new CIntroWnd;
    m_pWnd->show();
    ++s_nMostradas;
    Refrescar();
}

void CIntroCtrl::Refrescar() {
    if (m_pWnd) m_pWnd->repaint();
}

void CIntroCtrl::Detener() {
    delete m_pWnd;
    m_pWnd = nullptr;
}
