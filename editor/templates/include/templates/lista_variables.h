#pragma once
// The variables of one document: values an automation client hands in before an elaboration and
// every value the template engine resolves. Names are compared without regard to case over the
// whole Windows-1252 range; a name keeps the spelling in which it was first stored.

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class CParVariable {
public:
    CParVariable(const QString& valor, const QString& nombre)
        : m_strValor(valor), m_strNombre(nombre) {}

    QString m_strValor;
    QString m_strNombre;
};

class CListaVariables {
public:
    CListaVariables() = default;
    CListaVariables(const CListaVariables&) = delete;
    CListaVariables& operator=(const CListaVariables&) = delete;
    virtual ~CListaVariables();

    // Replaces the value of the pair with that name, or appends a new pair at the end; the value,
    // and the name of a new pair, are stored without trailing blanks.
    void PonerValor(const QString& nombre, const QString& valor);
    // The value stored under the name, or the empty string.
    QString ObtenerValor(const QString& nombre) const;
    // The first pair whose name equals `nombre` without its trailing blanks, case aside; nullptr
    // when none does. The pair belongs to the list and lives until `Limpiar`.
    CParVariable* Buscar(const QString& nombre) const;
    void Limpiar();

private:
    std::vector<std::unique_ptr<CParVariable>> m_pares;  // in the order names were first stored
    // The pairs by their name folded to lower case: an elaboration looks up every value, so a
    // search through the whole list would make it grow with the square of its variables.
    QHash<QString, CParVariable*> m_indice;
};
