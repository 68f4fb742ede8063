#include "motor/resolver_variable_qnvar.h"

#include "motor/resolver_plantilla.h"
#include "motor/resolver_variable_sol.h"

// Until the variables database is read here, every variable is resolved as the editor resolves
// it when it works without a connection: the user is asked for the value, with the field's text
// as the question, and the answer is neither formatted nor kept in the variables list.
void ResolverVariableQNVar(CQNEditorView& vista, quint32 /*nVariable*/, const QString& texto) {
    QString valor;
    ResolverVariableSOL(vista, QString(), true, texto, QString(), valor);
    ReemplazarCampo(vista, valor);
}
