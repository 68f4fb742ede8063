#include "vars/frmPrinicpal.h"

#include "vars/dlgGrupos.h"
#include "vars/frmGrupos.h"
#include "vars/frmRadidars.h"
#include "vars/frmSplash.h"
#include "vars/frmVariables.h"
#include "vars/modGeneral.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// Each opening starts from a fresh form, shown modally over the main window and unloaded when
// it hides.
template <class F>
void Abrir(frmPrinicpal& principal) {
    F forma(&principal);
    forma.Show(&principal);
}

}  // namespace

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

    QMenu* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    mnuSalir = archivo->addAction(QStringLiteral("&Salir...."));
    connect(mnuSalir, &QAction::triggered, this, &QWidget::close);
    QMenu* variables = menuBar()->addMenu(QStringLiteral("&Variables"));
    mnuAdministrar = Elemento(variables, QStringLiteral("&Administrar..."), Abrir<frmVariables>);
    mnuImprimir = Elemento(variables, QStringLiteral("&Imprimir..."), Abrir<dlgGrupos>);
    QMenu* configuracion = menuBar()->addMenu(QStringLiteral("&Configuración"));
    mnuGrupos = Elemento(configuracion, QStringLiteral("&Grupos..."), Abrir<frmGrupos>);
    mnuRadidars = Elemento(configuracion, QStringLiteral("&Radidars..."), Abrir<frmRadidars>);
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
