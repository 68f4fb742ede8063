# What `cmake --install` puts under the prefix. The programs keep what they find at run time
# beside them, as in the build tree: they, the type library and the in-process servers go to
# <libdir>/qneditor, and <bindir> holds links to the programs. The desktop entry and the MIME
# package are the ones the editor writes for the user at start-up, for the installed editor.

include(GNUInstallDirs)
set(QN_INSTALL_APPDIR ${CMAKE_INSTALL_LIBDIR}/qneditor)

set(qn_programs QNEditor QNVars qnregsvr)
set(qn_servers radidar platform_script_server platform_adodb_server)
foreach(target IN LISTS qn_programs qn_servers)
  if(TARGET ${target})
    install(TARGETS ${target} RUNTIME DESTINATION ${QN_INSTALL_APPDIR}
                              LIBRARY DESTINATION ${QN_INSTALL_APPDIR})
  endif()
endforeach()
if(TARGET QNEditor)
  # With the type library, the thesaurus and the autocomplete list the editor reads beside itself.
  install(FILES $<TARGET_FILE_DIR:QNEditor>/QNEditor.tlb $<TARGET_FILE_DIR:QNEditor>/Tesauro.tes
                $<TARGET_FILE_DIR:QNEditor>/Autocompletar.dat
          DESTINATION ${QN_INSTALL_APPDIR})
endif()

# The links are made at install time, so that they follow a prefix given to `cmake --install`.
foreach(program IN LISTS qn_programs)
  install(CODE "
    set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bindir}\")
    file(RELATIVE_PATH target \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\"
         \"\${CMAKE_INSTALL_PREFIX}/${QN_INSTALL_APPDIR}/${program}\")
    message(STATUS \"Installing: \${bindir}/${program} -> \${target}\")
    file(CREATE_LINK \"\${target}\" \"\${bindir}/${program}\" SYMBOLIC)")
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/cmake/install/QNEditor.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(CODE "
  set(QN_EDITOR_EXE \"\${CMAKE_INSTALL_PREFIX}/${QN_INSTALL_APPDIR}/QNEditor\")
  file(READ \"${PROJECT_SOURCE_DIR}/cmake/install/QNEditor.desktop.in\" text)
  string(CONFIGURE \"\${text}\" text @ONLY)
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/QNEditor.desktop\")
  message(STATUS \"Installing: \${entry}\")
  file(WRITE \"\${entry}\" \"\${text}\")")

# The QNVars database definition, one script a server.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/shared/qnvars/ DESTINATION ${CMAKE_INSTALL_DATADIR}/qneditor/sql
        FILES_MATCHING PATTERN "*.sql")
