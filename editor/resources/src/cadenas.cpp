// The editor's string table.

#include "framework/resources.h"
#include "resources/recursos.h"

namespace {

const framework::StringResource kCadenas[] = {
    {100,
     "Error de inicialización OLE. Cerciórese de tener la versión correcta de las "
     "bibliotecas OLE."},
    {101, "2, 7, 1, 0"},
    {128, "QNEditor"},
    {129,
     "\nQNEditor\nDocumento QNEditor\nDocumentos QNEditor (*.dqn)\n.dqn\nQNEditor.Documento\n"
     "Documento QNEditor"},
    {130,
     "\nRTFEditor\nDocumento RTF\nDocumentos RTF (*.rtf)\n.rtf\nQNEditor.DocumentoRTF\n"
     "Documento RTF"},
    {134, "Documentos de respaldo (*.bkqn)|*.bkqn"},
    {135, "Documentos de Word (*.docx)|*.docx"},
    {136, "Todos los archivos QNEditor (*.dqn,*.rtf,*.docx)|*.dqn;*.rtf;*.docx"},
    {137, "Estándar"},
    {139, "Radidar"},
    {140, "Revisión"},
    {141, "Tabla"},
    {142, "Encabezado y pie de página"},
    {165, "Font%d"},
    {166, "** NO EXISTE **"},
    // Template repair.
    {167, "No se detectaron errores en la plantilla."},
    {168, "Se detectó un elemento  que NO pertenece a ninguna condicional:\n\n%s"},
    {169, "No se encontró la marca de fin de sección condicional:"},
    {170, "Se encontraron %d campos con un identificador interno inválido.\n\nProblema arreglado."},
    {205, "No se pudo obtener información de la impresora"},
    {57344, "QNEditor"},
    // Status bar indicators: the text also gives the pane its width.
    {59137, "MAY"},
    {59138, "NUM"},
    {59140, "SOB"},
    {59142, "Pág 0001"},
    {59143, "Lin. 66 Col. 80"},
    {59144, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
    {59145, "FR"},
};

}  // namespace

void RegistrarCadenas() {
    framework::AddStringTable(kCadenas);
}
