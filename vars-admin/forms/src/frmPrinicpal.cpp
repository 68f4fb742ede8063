#include "vars/frmPrinicpal.h"

#include "vars/frmSplash.h"
#include "vars/modGeneral.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

frmPrinicpal::frmPrinicpal(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("QNVars"));
    auto* centro = new QWidget(this);
    auto* titulo = new QLabel(QStringLiteral("Administrator de Variables"), centro);
    QFont f = titulo->font();
    f.setPointSize(20);
    f.setBold(true);
    titulo->setFont(f);
    lblVersion = new QLabel(centro);
    auto* layout = new QVBoxLayout(centro);
    layout->addStretch();
    layout->addWidget(titulo, 0, Qt::AlignCenter);
    layout->addWidget(lblVersion, 0, Qt::AlignCenter);
    layout->addStretch();
    setCentralWidget(centro);
    resize(560, 360);

    // The forms that these items open are not built yet: their items stay, disabled, so that
    // the menu keeps its shape.
    QMenu* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    mnuSalir = archivo->addAction(QStringLiteral("&Salir...."));
    connect(mnuSalir, &QAction::triggered, this, &QWidget::close);
    QMenu* variables = menuBar()->addMenu(QStringLiteral("&Variables"));
    mnuAdministrar = Elemento(variables, QStringLiteral("&Administrar..."), nullptr);
    mnuImprimir = Elemento(variables, QStringLiteral("&Imprimir..."), nullptr);
    QMenu* configuracion = menuBar()->addMenu(QStringLiteral("&Configuración"));
    mnuGrupos = Elemento(configuracion, QStringLiteral("&Grupos..."), nullptr);
    mnuRadidars = Elemento(configuracion, QStringLiteral("&Radidars..."), nullptr);
}

QAction* frmPrinicpal::Elemento(QMenu* menu, const QString& texto,
                                const std::function<void(frmPrinicpal&)>& abrir) {
    QAction* a = menu->addAction(texto);
    a->setEnabled(static_cast<bool>(abrir));
    if (abrir) connect(a, &QAction::triggered, this, [this, abrir] { abrir(*this); });
    return a;
}

void frmPrinicpal::Load() {
    lblVersion->setText(LineaVersion());
    frmSplash splash(this);
    splash.Show(this);
}
