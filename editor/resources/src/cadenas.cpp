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
    {200, "El archivo está en uso.\r¿Desea trabajar con una copia de este documento?"},
    {205, "No se pudo obtener información de la impresora"},
    {206, "Por favor esciba una contraseña de protección para el documento."},
    {207, "La contraseña de confirmación no coincide"},
    {208, "La contraseña es incorrecta"},
    {212,
     "La extensión \"%1\" no es permitida.\n\nLos documentos del QNEditor sólo pueden tener la "
     "extensión \"dqn\" o \"rtf\"."},
    {221,
     "No se pudo leer el archivo debido a que está incompleto.\n\n(Se llegó al final del archivo "
     "antes de lo esperado)"},
    {229, "(desconocido)"},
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
