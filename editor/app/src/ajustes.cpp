#include "app/ajustes.h"

const QString kSeccionConfiguracion = QStringLiteral("Configuración");
const QString kSeccionConexion = QStringLiteral("Conexión");
const QString kSeccionRecientes = QStringLiteral("Recientes");
const QString kSeccionCorreosRecientes = QStringLiteral("Lista Correos Recientes");
const QString kSeccionDialogos = QStringLiteral("Diálogos");
const QString kSeccionBarrasHerramientas = QStringLiteral("Barras de Herramientas");
const QString kValorSi = QStringLiteral("Sí");
const QString kValorNo = QStringLiteral("No");

bool g_bBitacora = false;
bool g_bGuardarEnRTF = true;
bool g_bRevisarOrtografia = false;

namespace {

using T = TipoAjuste;

constexpr CAjuste kTabla[] = {
    {"Configuración", "DirDocs", T::Texto, ""},
    {"Configuración", "DirDocsOrig", T::Texto, ""},
    {"Configuración", "DirPlantillas", T::Texto, ""},
    {"Configuración", "RecordarDirDocs", T::SiNo, "No"},
    {"Configuración", "CopiaSeguridad", T::SiNo, "No"},
    {"Configuración", "AutoGuardar", T::SiNo, "No"},
    {"Configuración", "AutoGuardarMins", T::Entero, "10"},
    {"Configuración", "GuardarEnRTF", T::SiNo, "Sí"},
    {"Configuración", "RevisarOrtografía", T::SiNo, "No"},
    {"Configuración", "Sin Conexión", T::SiNo, "Sí"},
    {"Configuración", "Bitácora", T::SiNoExacto, "No"},
    {"Configuración", "Mostrar Sugerencias", T::SiNo, "Sí"},
    {"Configuración", "Sugerencia", T::Entero, "2000"},
    {"Configuración", "ReiniciarParams", T::Entero, "0"},
    {"Configuración", "Vista", T::Entero, nullptr},
    {"Configuración", "Zoom", T::Entero, nullptr},
    {"Configuración", "Autocorregir", T::SiNo, "No"},
    {"Configuración", "ClaveCodificación", T::Entero, "167"},
    {"Conexión", "QNVarsCon", T::Texto, ""},
    {"Conexión", "QNVarsUsr", T::Texto, ""},
    {"Conexión", "QNVarsPwd", T::Texto, ""},
    {"Conexión", "DatosCon", T::Texto, ""},
    {"Conexión", "DatosUsr", T::Texto, ""},
    {"Conexión", "DatosPwd", T::Texto, ""},
    {"Recientes", "Font1", T::Texto, "** NO EXISTE **"},
    {"Recientes", "Font2", T::Texto, "** NO EXISTE **"},
    {"Recientes", "Font3", T::Texto, "** NO EXISTE **"},
    {"Recientes", "Font4", T::Texto, "** NO EXISTE **"},
    {"Recientes", "SímboloFont", T::Texto, "Symbol"},
    {"Recientes", "SímboloAscii", T::Entero, "32"},
    {"Recientes", "AccesoDirecto1", T::Entero, "3870"},
    {"Lista Correos Recientes", "Correo1", T::Texto, ""},
    {"Lista Correos Recientes", "Correo2", T::Texto, ""},
    {"Lista Correos Recientes", "Correo3", T::Texto, ""},
    {"Lista Correos Recientes", "Correo4", T::Texto, ""},
    {"Lista Correos Recientes", "Correo5", T::Texto, ""},
    {"Diálogos", "Posición X", T::Entero, nullptr},
    {"Diálogos", "Posición Y", T::Entero, nullptr},
};

QString porDefectoDe(const QString& seccion, const QString& nombre) {
    const CAjuste* a = CAjustes::Buscar(seccion, nombre);
    return a && a->porDefecto ? QString::fromUtf8(a->porDefecto) : QString();
}

}  // namespace

std::span<const CAjuste> CAjustes::Tabla() {
    return kTabla;
}

const CAjuste* CAjustes::Buscar(const QString& seccion, const QString& nombre) {
    for (const CAjuste& a : kTabla)
        if (!seccion.compare(QString::fromUtf8(a.seccion), Qt::CaseInsensitive) &&
            !nombre.compare(QString::fromUtf8(a.nombre), Qt::CaseInsensitive))
            return &a;
    return nullptr;
}

bool CAjustes::EsSi(const QString& valor) {
    return valor.compare(QLatin1String("no"), Qt::CaseInsensitive) != 0;
}

bool CAjustes::EsSiBitacora(const QString& valor) {
    return valor.compare(kValorSi, Qt::CaseInsensitive) == 0;
}

registry::Profile& CAjustes::Perfil() {
    static registry::Profile perfil(QStringLiteral("TALVEN"), QStringLiteral("QNEditor"));
    return perfil;
}

QString CAjustes::LeerTexto(const QString& seccion, const QString& nombre) {
    return LeerTexto(seccion, nombre, porDefectoDe(seccion, nombre));
}

bool CAjustes::LeerSiNo(const QString& seccion, const QString& nombre) {
    const CAjuste* a = Buscar(seccion, nombre);
    if (a && a->tipo == TipoAjuste::SiNoExacto)
        return EsSiBitacora(LeerTexto(seccion, nombre, QString::fromUtf8(a->porDefecto)));
    return LeerSiNo(seccion, nombre, EsSi(porDefectoDe(seccion, nombre)));
}

int CAjustes::LeerEntero(const QString& seccion, const QString& nombre) {
    return LeerEntero(seccion, nombre, porDefectoDe(seccion, nombre).toInt());
}

QString CAjustes::LeerTexto(const QString& seccion, const QString& nombre,
                            const QString& porDefecto) {
    return Perfil().GetProfileString(seccion, nombre, porDefecto);
}

bool CAjustes::LeerSiNo(const QString& seccion, const QString& nombre, bool porDefecto) {
    return EsSi(Perfil().GetProfileString(seccion, nombre, porDefecto ? kValorSi : kValorNo));
}

int CAjustes::LeerEntero(const QString& seccion, const QString& nombre, int porDefecto) {
    return Perfil().GetProfileInt(seccion, nombre, porDefecto);
}

void CAjustes::EscribirTexto(const QString& seccion, const QString& nombre, const QString& valor) {
    Perfil().WriteProfileString(seccion, nombre, valor);
}

void CAjustes::EscribirSiNo(const QString& seccion, const QString& nombre, bool valor) {
    Perfil().WriteProfileString(seccion, nombre, valor ? kValorSi : kValorNo);
}

void CAjustes::EscribirEntero(const QString& seccion, const QString& nombre, int valor) {
    Perfil().WriteProfileInt(seccion, nombre, valor);
}

void CAjustes::Borrar(const QString& seccion, const QString& nombre) {
    Perfil().DeleteProfileValue(seccion, nombre);
}

int CAjustes::VistaPorDefecto(int anchoPantalla) {
    return anchoPantalla > 800 ? 1 : 0;
}

int CAjustes::ZoomPorDefecto(int anchoPantalla) {
    return anchoPantalla > 640 ? 100 : 95;
}

void LeerBanderasPrograma() {
    g_bGuardarEnRTF = CAjustes::LeerSiNo(kSeccionConfiguracion, QStringLiteral("GuardarEnRTF"));
    g_bRevisarOrtografia =
        CAjustes::LeerSiNo(kSeccionConfiguracion, QStringLiteral("RevisarOrtografía"));
}

void LeerBanderaBitacora() {
    g_bBitacora = CAjustes::LeerSiNo(kSeccionConfiguracion, QStringLiteral("Bitácora"));
}
