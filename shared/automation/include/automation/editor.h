#pragma once
// The editor's automation identity and its dispatch table: the forty members in their fixed
// order, each member's dispatch identifier being its 1-based position. Clients bind to the
// identifiers, so an entry is never moved, inserted or removed; moving one does not build.

#include "com/type_library.h"

namespace automation {

constexpr com::CLSID CLSID_Documento = com::guid("{2AFBC783-2850-11D3-A232-0080C88BB1B4}");
constexpr com::IID DIID_IDocumento = com::guid("{A34E2704-29B6-11D3-A234-0080C88BB1B4}");
constexpr com::GUID APPID_QNEditor = com::guid("{F8D0DC81-A4AF-46EC-A25D-969DC8A60F77}");
constexpr com::GUID LIBID_QNEditor = com::guid("{07024D45-9C52-44D9-99B9-D24D99E683E7}");
inline constexpr char kProgIdDocumento[] = "QNEditor.Documento";
// The type library's file beside the executable.
inline constexpr char kArchivoTipos[] = "QNEditor.tlb";

namespace detail_editor {
using enum com::VarKind;
using enum com::MemberKind;
// clang-format off
inline constexpr com::MemberInfo kMiembros[] = {
    { 1, "Conexion",             Property, String},
    { 2, "TipoEdicion",          Property, Long},
    { 3, "Alineamiento",         Property, Long},
    { 4, "TamFont",              Property, Long},
    { 5, "Font",                 Property, String},
    { 6, "Italico",              Property, Short},
    { 7, "Negrita",              Property, Short},
    { 8, "Subrayado",            Property, Short},
    { 9, "ActivarNotificacion",  Method,   None,   {Dispatch}},
    {10, "RevisarMachote",       Method,   Short,  {String, String, Short}},
    {11, "ImprimirMachote",      Method,   Short,  {String}},
    {12, "ElaborarMachote",      Method,   Short,  {String, String}},
    {13, "PonerValorVariable",   Method,   Short,  {String, String}},
    {14, "LimpiarVariables",     Method,   None},
    {15, "ObtenerValorVariable", Method,   String, {String}},
    {16, "MostrarEditor",        Method,   Short},
    {17, "ElaborarDocumento",    Method,   Short,  {String, String, String, Short, Short}},
    {18, "RevisarDocumento",     Method,   Short,  {String, String, Short, Long}},
    {19, "ImprimirDocumento",    Method,   Short,  {String, Long}},
    {20, "Variable",             Method,   String, {String}},
    {21, "IrAInicioDoc",         Method,   None},
    {22, "GuardarComo",          Method,   None,   {String}},
    {23, "InsertarTexto",        Method,   None,   {String}},
    {24, "Imprimir",             Method,   None},
    {25, "NuevoDocument",        Method,   None},
    {26, "GuardarComoHtml",      Method,   None,   {String}},
    {27, "Interlineado",         Property, Short},
    {28, "IrAFinLin",            Method,   None},
    {29, "IrAInicioLin",         Method,   None},
    {30, "GuardarComoRTF",       Method,   None,   {String}},
    {31, "IrAFinDoc",            Method,   None},
    {32, "InsertarImagen",       Method,   Long,   {String}},
    {33, "InsertarTabla",        Method,   Short,  {Short, Short}},
    {34, "IrACelda",             Method,   Short,  {Short, Short}},
    {35, "CerrarDocumento",      Method,   None},
    {36, "GuardarComoPDF",       Method,   None,   {String}},
    {37, "InsertarFirmaDigital", Method,   Short,  {Short}},
    {38, "RemoverFirmaDigital",  Method,   Short,  {Short}},
    {39, "Buscar",               Method,   Short,  {String, Short, Short, Short}},
    {40, "Reparar",              Method,   Short},
};
// clang-format on
}  // namespace detail_editor

inline constexpr const auto& kMiembrosDocumento = detail_editor::kMiembros;
static_assert(std::size(kMiembrosDocumento) == 40);
static_assert(com::idsFollowPositions(kMiembrosDocumento, 1));
static_assert(com::membersAreDistinct(kMiembrosDocumento));

inline constexpr com::InterfaceInfo kInterfacesQNEditor[] = {
    {DIID_IDocumento, "IDocumento", kMiembrosDocumento, false},
};
inline constexpr com::CoClassInfo kClasesQNEditor[] = {
    {CLSID_Documento, "Documento", kProgIdDocumento, DIID_IDocumento},
};
inline constexpr com::TypeLibInfo kBibliotecaQNEditor = {
    LIBID_QNEditor, "QNEditor", 1, 0, kInterfacesQNEditor, kClasesQNEditor,
};

}  // namespace automation
