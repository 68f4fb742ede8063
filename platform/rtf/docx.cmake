# The reader of ".docx" packages, part of platform_rtf.
if(NOT TARGET PkgConfig::LIBZIP)
  pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
endif()

target_sources(platform_rtf PRIVATE
  src/docx_package.cpp
  src/docx_props.cpp
  src/docx_styles.cpp
  src/docx_reader.cpp
  src/docx_inline.cpp
  src/docx_tables.cpp)
target_link_libraries(platform_rtf PRIVATE Qt6::Xml PkgConfig::LIBZIP)

# The tests build their packages with libzip. They run in the module's test binary when that
# one lists them already.
if(QN_BUILD_TESTS)
  get_target_property(rtf_test_sources platform_rtf_tests SOURCES)
  if(NOT "tests/docx_test.cpp" IN_LIST rtf_test_sources)
    qn_add_test(platform_rtf_docx_tests
      SOURCES tests/docx_test.cpp
      LIBS platform_rtf PkgConfig::LIBZIP)
  endif()
endif()
