// Pictures of the protection and properties dialogs of a document, for docs/screenshots.

#include "fotografo.h"

#include "dialogs/ConfirmarContrasenaDlg.h"
#include "dialogs/DesprotegerDlg.h"
#include "dialogs/PropiedadesDlg.h"
#include "dialogs/ProtegerDlg.h"
#include "resources/recursos.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>

namespace {

bool Guardar(framework::CDialog& dialogo, const QString& strRuta) {
    dialogo.OnInitDialog();
    dialogo.show();
    QApplication::processEvents();
    const bool bHecho = dialogo.grab().save(strRuta);
    std::printf("%s %s\n", bHecho ? "escrita" : "NO ESCRITA", qPrintable(strRuta));
    dialogo.hide();
    return bHecho;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString strCarpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "docs/screenshots";
    QDir().mkpath(strCarpeta);
    RegistrarRecursos();
    bool bTodas = true;

    CProtegerDlg proteger;
    proteger.m_strContrasena = QStringLiteral("secreta");
    bTodas &= Guardar(proteger, strCarpeta + "/proteger-documento.png");
    CConfirmarContrasenaDlg confirmar;
    bTodas &= Guardar(confirmar, strCarpeta + "/confirmar-contrasena.png");
    CDesprotegerDlg desproteger;
    bTodas &= Guardar(desproteger, strCarpeta + "/desproteger-documento.png");

    CPropiedadesDlg propiedades;
    propiedades.m_strCaption = QStringLiteral("Propiedades del Documento");
    propiedades.m_strTitulo = QStringLiteral("Carta de aprobación");
    propiedades.m_strAutor = QStringLiteral("María Fernández");
    propiedades.m_strOrganizacion = QStringLiteral("Institución Financiera Nacional");
    propiedades.m_strComentarios = QStringLiteral("Aprobación de crédito.\nEnviar por correo.");
    propiedades.m_strCreado = QStringLiteral("Jueves, 12 de marzo de 2026 09:14:02");
    propiedades.m_strModificado = QStringLiteral("Jueves, 12 de marzo de 2026 11:40:27");
    propiedades.m_strUltimoAcceso = QStringLiteral("Viernes, 13 de marzo de 2026 08:02:51");
    bTodas &= Guardar(propiedades, strCarpeta + "/propiedades-documento.png");
    return bTodas ? 0 : 1;
}
