#include "motor/resolver_plantilla.h"
#include "motor/resolver_variable_sol.h"

#include "templates/campo.h"
#include "templates/campos_integrados.h"
#include "templates/textos_campo.h"
#include "ter/ter.h"
#include "tools/fecha_hora.h"
#include "view/QNEditorView.h"

void ResolverCampo(CQNEditorView& vista, const QString& nombre, const QString& texto) {
    const quint32 numero = campos::NumeroDeNombre(nombre);
    QString valor;
    switch (campos::ClaseDeIntegrado(numero)) {
        case campos::ClaseIntegrado::NoImplementado:
            valor = QString::fromUtf8(campos::kTextoNoImplementado);
            break;
        case campos::ClaseIntegrado::FechaHora:
            valor = CFechaHora().Formatear(campos::TipoFechaHora(numero));
            break;
        case campos::ClaseIntegrado::Solicitud:
            ResolverVariableSOL(vista, QString(), true, campos::PreguntaDeSolicitud(texto),
                                QString(), valor);
            break;
        case campos::ClaseIntegrado::Vacio:
            break;
    }
    ReemplazarCampo(vista, valor);
}

void ReemplazarCampo(CQNEditorView& vista, const QString& texto) {
    const ter::HWND te = vista.GetTe();
    // The format kept is the field's own: the caret goes to the field's start, out of the
    // selection that the walk made (whose end stands on the character after the field).
    ter::SetTerCursorPos(te, -1, 0, FALSE);
    CEstadoTexto estado(te);
    estado.GuardarRadidar();
    ter::TerDeleteField(te, TRUE);
    estado.RestaurarRadidar();
    vista.InsertarTexto(texto, FALSE);
}
