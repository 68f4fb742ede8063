// The strings of the digital signatures.

#include "framework/resources.h"

namespace {

const framework::StringResource kCadenasFirmas[] = {
    {150, "¿Está seguro que desea remover todas las firmas digitales asociadas al documento?"},
    {151, "No se puede firmar un documento sin texto"},
    {152, "No se encontró ningún certificado válido para firmar el documento."},
    {153, "No se pudo firmar digitalmente el documento"},
    {154, "El documento posee una o más firmas digitales que no pudieron ser validadas."},
    {155,
     "El certificado que trató de utilizar para firmar el documento presenta problemas. "
     "Verifique que esté vigente y que haya sido emitido por una entidad de confianza."},
    {156, "Firma digital inválida"},
    {230, "Error Desconocido"},
    {231, "CAPICOM no instalado."},
};

}  // namespace

void RegistrarCadenasFirmas() {
    framework::AddStringTable(kCadenasFirmas);
}
