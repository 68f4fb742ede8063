#pragma once
// The control words the reader acts on. Every other word is ignored, and every other
// destination marked with \* is skipped.

#include <QByteArrayView>

namespace rtf {

#define RTF_KEYWORDS(X)                                                                            \
    /* destinations */                                                                             \
    X(rtf)                                                                                         \
    X(fonttbl)                                                                                     \
    X(colortbl)                                                                                    \
    X(stylesheet)                                                                                  \
    X(info)                                                                                        \
    X(title)                                                                                       \
    X(author)                                                                                      \
    X(company) X(doccomm) X(comment) X(subject) X(operator) X(keywords) X(field) X(fldinst)        \
        X(fldrslt) X(pict) X(shppict) X(nonshppict) X(footnote) X(header) X(headerr) X(headerl)    \
            X(headerf) X(footer) X(footerr) X(footerl) X(footerf) X(bkmkstart) X(bkmkend)          \
                X(revtbl) X(pn) X(pntext) X(listtext) X(listtable) X(list) X(listlevel)            \
                    X(listoverridetable) X(listoverride) X(object) X(result) X(filetbl) X(xe)      \
                        X(tc) X(txe) X(rxe) X(themedata) X(colorschememapping) X(latentstyles)     \
                            X(datastore) X(xmlnstbl) X(listpicture) X(pgdsctbl) X(fldtype)         \
                                X(objdata) X(nesttableprops) X(nonesttables) X(shp) X(shpinst)     \
                                    X(shprslt) X(shptxt) X(sp) X(sn) X(sv) X(shpleft) X(shptop)    \
                                        X(shpright) X(shpbottom) X(shpbxpage) X(shpbxmargin)       \
                                            X(shpbxcolumn) X(shpbypage) X(shpbymargin)             \
                                                X(shpbypara) /* characters */                      \
        X(plain) X(b) X(i) X(ul) X(uld) X(uldb) X(ulw) X(ulth) X(uldash) X(ulnone) X(strike)       \
            X(striked) X(super) X(sub) X(nosupersub) X(f) X(fs) X(cf) X(cb) X(highlight)           \
                X(chcbpat) X(protect) X(qnsens) X(revised) X(deleted) X(revauth) X(revauthdel)     \
                    X(revdttm) X(revdttmdel) /* paragraphs */                                      \
        X(pard) X(ql) X(qc) X(qr) X(qj) X(li) X(ri) X(fi) X(sb) X(sa) X(sl) X(slmult) X(brdrt)     \
            X(brdrb) X(brdrl) X(brdrr) X(box) X(brdrnone) X(brdrw) X(tx) X(tqr) X(tqc) X(tqdec)    \
                X(pagebb) X(intbl) X(itap) X(posx) X(posy) X(absw) X(absh) X(brdrtbl) X(brdrnil)   \
                    X(ls) /* sections and document */                                              \
        X(sectd) X(pgwsxn) X(pghsxn) X(lndscpsxn) X(marglsxn) X(margrsxn) X(margtsxn) X(margbsxn)  \
            X(headery) X(footery) X(pgnstarts) X(pgnrestart) X(paperw) X(paperh) X(margl) X(margr) \
                X(margt) X(margb) X(landscape) X(titlepg) X(facingp) X(sect) X(ansicpg) X(deff)    \
                    X(sbknone) X(sbkcol) X(sbkpage) X(sbkeven) X(sbkodd) X(uc) X(u) X(bin)         \
                        X(fcharset) /* special characters */                                       \
        X(par) X(line) X(tab) X(page) X(emdash) X(endash) X(lquote) X(rquote) X(ldblquote)         \
            X(rdblquote) X(bullet) X(chftn) X(chpgn) /* tables */                                  \
        X(trowd) X(cellx) X(cell) X(row) X(nestcell) X(nestrow) X(clmgf) X(clmrg) X(clvmgf)        \
            X(clvmrg) X(clvertalt) X(clvertalc) X(clvertalb) X(clbrdrt) X(clbrdrb) X(clbrdrl)      \
                X(clbrdrr) /* colours, pictures, notes, lists */                                   \
        X(red) X(green) X(blue) X(pngblip) X(jpegblip) X(wmetafile) X(emfblip) X(dibitmap)         \
            X(wbitmap) X(picw) X(pich) X(picwgoal) X(pichgoal) X(picscalex) X(picscaley) X(ftnalt) \
                X(pnlvlblt) X(pnlvlbody) X(pnlvlcont) X(pndec) X(pnucltr) X(pnlcltr) X(pnucrm)     \
                    X(pnlcrm) X(levelnfc) X(listid)

enum Keyword {
    kwUnknown = 0,
#define RTF_KEYWORD_ENUM(name) kw_##name,
    RTF_KEYWORDS(RTF_KEYWORD_ENUM)
#undef RTF_KEYWORD_ENUM
};

Keyword keywordOf(QByteArrayView name);

}  // namespace rtf
