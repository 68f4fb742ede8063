#pragma once
// The font-name combo of the formatting bar: the four fonts chosen last at the top, sorted
// among themselves, then every font of the printing system. The recent fonts are kept in the
// settings ("Recientes", Font1 to Font4, the most recent first).

#include "dialogs/fuentes.h"

#include <QComboBox>
#include <QStringList>

class CComboFuentes : public QComboBox {
public:
    explicit CComboFuentes(QWidget* parent = nullptr);

    // Fills the combo from the printing system's fonts, or from `lista`, once; TRUE.
    BOOL Llenar();
    BOOL Llenar(CListaFuentes lista);

    // The first item from max(inicio, 0) whose name begins with `texto` without regard to case;
    // -1 when none.
    int BuscarPrefijo(int inicio, const QString& texto) const;
    // The first item from max(inicio, 0) whose name equals `texto` exactly; -1 when none.
    int BuscarExacto(int inicio, const QString& texto) const;
    // The name of item `indice`, empty when there is no such item.
    void ObtenerNombre(int indice, QString& nombre) const;
    // Puts the font of entry `entrada` among the recent fonts at the top.
    void AgregarReciente(int entrada);
    // The user chose item `indice`: the recent list and the settings follow.
    void OnSelEndOk(int indice);

    const QStringList& Recientes() const { return m_recientes; }
    int EntradaDe(int indice) const;
    const CListaFuentes& Lista() const { return m_lista; }

private:
    void InsertarReciente(int entrada, bool alPrincipio);
    void GuardarRecientes() const;

    CListaFuentes m_lista;
    QStringList m_recientes;
};
