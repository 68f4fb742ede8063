#include "vars/frmSplash.h"

#include "vars/modGeneral.h"

#include "forms/runtime.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kIntervaloReloj = 1000;

// The splash's picture: a sheet with lines and a field in angle brackets, in the suite's blue.
QPixmap Dibujo() {
    QPixmap dibujo(96, 112);
    dibujo.fill(Qt::transparent);
    QPainter p(&dibujo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8, 4, 80, 104), 6, 6);
    p.setPen(QPen(QColor(0x8a, 0x9b, 0xb3), 3));
    for (int y = 24; y <= 88; y += 16) p.drawLine(20, y, y == 56 ? 40 : 76, y);
    p.setPen(QColor(0x1f, 0x4e, 0x8c));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    p.drawText(QRectF(42, 46, 40, 20), Qt::AlignCenter, QStringLiteral("<V>"));
    return dibujo;
}

QLabel* Etiqueta(const QString& texto, QWidget* padre, int tamano = 0, bool negrita = false) {
    auto* l = new QLabel(texto, padre);
    QFont f = l->font();
    if (tamano) f.setPointSize(tamano);
    f.setBold(negrita);
    l->setFont(f);
    return l;
}

}  // namespace

frmSplash::frmSplash(QWidget* owner)
    : forms::Form(owner), Frame1(new QFrame(this)), Reloj(new QTimer(this)) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setStyleSheet(QStringLiteral("QFrame#Frame1 { background: white; }"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* imagen = new QLabel(Frame1);
    imagen->setPixmap(Dibujo());
    lblProductName = Etiqueta(QString(), Frame1, 18, true);
    lblVersion = Etiqueta(QString(), Frame1, 10, true);

    auto* grid = new QGridLayout(Frame1);
    grid->setContentsMargins(24, 20, 24, 16);
    grid->addWidget(Etiqueta(QStringLiteral("Sistema de Producción de Documentos"), Frame1), 0, 1);
    grid->addWidget(imagen, 1, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(lblProductName, 1, 1);
    grid->addWidget(Etiqueta(QStringLiteral("Para Linux"), Frame1, 10), 2, 1);
    grid->addWidget(lblVersion, 3, 1, Qt::AlignTop);
    grid->addWidget(Etiqueta(QStringLiteral("Institución: TALVEN"), Frame1), 4, 1);
    grid->addWidget(Etiqueta(QStringLiteral("Desarrollo: Equipo QNEditor"), Frame1), 5, 1);
    grid->addWidget(Etiqueta(QStringLiteral("Todos los derechos reservados."), Frame1, 8), 6, 0, 1,
                    2);
    grid->setColumnMinimumWidth(1, 320);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Frame1);

    Frame1->installEventFilter(this);
    for (QLabel* l : Frame1->findChildren<QLabel*>()) l->installEventFilter(this);
    Reloj->setInterval(kIntervaloReloj);
    Reloj->setSingleShot(true);
    connect(Reloj, &QTimer::timeout, this, &frmSplash::Cerrar);
}

void frmSplash::Form_Load() {
    lblVersion->setText(LineaVersion());
    lblProductName->setText(forms::App::Title());
}

void frmSplash::showEvent(QShowEvent* event) {
    forms::Form::showEvent(event);
    Reloj->start();
}

void frmSplash::keyPressEvent(QKeyEvent*) {
    Cerrar();
}

// A click anywhere on the frame, its labels included, closes the window.
bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        Cerrar();
        return true;
    }
    return forms::Form::eventFilter(watched, event);
}

void frmSplash::Cerrar() {
    Reloj->stop();
    Hide();
}
