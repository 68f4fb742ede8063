#include "dialogs/SeleccionarCarpeta.h"

#include "framework/interaction.h"

#include <QFileDialog>

namespace {

constexpr int kMaxEstado = 35;
const QString kTitulo = QStringLiteral("Selección Actual");

}  // namespace

CSeleccionarCarpeta::CSeleccionarCarpeta(const QString& inicial, unsigned, QWidget* owner)
    : m_strInicial(inicial), m_strElegida(inicial), m_pOwner(owner) {}

QString CSeleccionarCarpeta::TextoEstado(const QString& ruta) {
    return ruta.size() > kMaxEstado ? ruta.left(kMaxEstado) + QStringLiteral("...") : ruta;
}

int CSeleccionarCarpeta::DoModal() {
    QFileDialog dialogo(m_pOwner, kTitulo, m_strInicial);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    auto estado = [&dialogo](const QString& ruta) {
        dialogo.setWindowTitle(kTitulo + QStringLiteral(": ") + TextoEstado(ruta));
    };
    estado(m_strInicial);
    QObject::connect(&dialogo, &QFileDialog::currentChanged, &dialogo, estado);
    if (framework::InteractionService::runModal(dialogo) != framework::IDOK) return 2;
    const QStringList elegidas = dialogo.selectedFiles();
    if (elegidas.isEmpty() || elegidas.front().isEmpty()) return 2;
    m_strElegida = elegidas.front();
    return 1;
}
