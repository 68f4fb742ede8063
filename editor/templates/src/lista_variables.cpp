#include "templates/lista_variables.h"

#include "base/cp1252.h"
#include "templates/blancos.h"

namespace {

QString Plegado(const QString& nombre) {
    QString plegado = nombre;
    for (QChar& c : plegado) c = cp1252::toLower(c);
    return plegado;
}

}  // namespace

CListaVariables::~CListaVariables() {
    Limpiar();
}

void CListaVariables::PonerValor(const QString& nombre, const QString& valor) {
    const QString valorGuardado = campos::QuitarBlancosFinales(valor);
    if (CParVariable* par = Buscar(nombre)) {
        par->m_strValor = valorGuardado;
        return;
    }
    m_pares.push_back(
        std::make_unique<CParVariable>(valorGuardado, campos::QuitarBlancosFinales(nombre)));
    m_indice.insert(Plegado(m_pares.back()->m_strNombre), m_pares.back().get());
}

QString CListaVariables::ObtenerValor(const QString& nombre) const {
    const CParVariable* par = Buscar(nombre);
    return par ? par->m_strValor : QString();
}

CParVariable* CListaVariables::Buscar(const QString& nombre) const {
    // Stored names carry no trailing blanks; a key with some is looked up without them, so that a
    // store under "A " replaces the value of "A" instead of adding a second pair that no lookup
    // would ever reach.
    return m_indice.value(Plegado(campos::QuitarBlancosFinales(nombre)), nullptr);
}

void CListaVariables::Limpiar() {
    m_indice.clear();
    m_pares.clear();
}
