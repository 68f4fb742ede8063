#include "vars/modGeneral.h"

#include "ado/recordset.h"
#include "forms/runtime.h"
#include "oleaut/error.h"

#include <exception>

namespace {

constexpr int kVersionMayor = 1;
constexpr int kVersionMenor = 0;
constexpr int kVersionRevision = 0;

// The runtime's own errors are codes of this facility; a program sees them by their short number.
constexpr std::uint32_t kFacilidadRuntime = 0x800A0000u;

long NumeroDeCodigo(HRESULT nCodigo) {
    const auto u = static_cast<std::uint32_t>(nCodigo);
    if ((u & 0xFFFF0000u) == kFacilidadRuntime) return static_cast<long>(u & 0xFFFFu);
    return static_cast<long>(nCodigo);
}

}  // namespace

void IniciarAplicacion() {
    forms::App::SetTitle(QStringLiteral("QNVars - Administrador de Variables"));
    forms::App::Major = kVersionMayor;
    forms::App::Minor = kVersionMenor;
    forms::App::Revision = kVersionRevision;
}

QString LineaVersion() {
    return QStringLiteral("Versión %1.%2.%3")
        .arg(forms::App::Major)
        .arg(forms::App::Minor)
        .arg(forms::App::Revision);
}

ErrorEnCurso LeerErrorEnCurso() {
    const std::exception_ptr actual = std::current_exception();
    if (!actual) return {};
    try {
        std::rethrow_exception(actual);
    } catch (const oleaut::AutomationError& e) {
        const QString texto =
            e.description().isEmpty() ? oleaut::systemMessage(e.code()) : e.description();
        return {NumeroDeCodigo(e.code()), texto};
    } catch (const std::exception& e) {
        return {NumeroDeCodigo(oleaut::E_FAIL), QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {NumeroDeCodigo(oleaut::E_FAIL), oleaut::systemMessage(oleaut::E_FAIL)};
    }
}

void MostrarError(const QString& strMensaje) {
    const ErrorEnCurso error = LeerErrorEnCurso();
    if (forms::MsgBox(
            strMensaje + QLatin1Char('\r') + QStringLiteral("¿Desea ver más información?"),
            forms::vbYesNo | forms::vbInformation) == forms::vbYes)
        forms::MsgBox(QString::number(error.nNumero) + QLatin1Char(':') + error.strDescripcion);
}

QString Trim(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto[inicio] == QLatin1Char(' ')) ++inicio;
    while (fin > inicio && texto[fin - 1] == QLatin1Char(' ')) --fin;
    return texto.mid(inicio, fin - inicio);
}

void CerrarSiAbierto(ado::Recordset& rs) {
    if (rs.State() != ado::adStateOpen) return;
    try {
        if (rs.EditMode() != ado::adEditNone) rs.CancelUpdate();
    } catch (const oleaut::AutomationError&) {
        // The record set is closed below whatever the cancel did.
    }
    rs.Close();
}
