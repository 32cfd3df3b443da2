# The catalogues: one translations/elastic-collision_<code>.ts for each language, English being
# the source. Qt 6.4's qt_add_translations takes the files by name: a new language is added here.
set(CATALOGUE_LANGUAGES ar de es fr pt_BR ru zh_CN)
set(CATALOGUE_TS_FILES)
foreach(code IN LISTS CATALOGUE_LANGUAGES)
  list(APPEND CATALOGUE_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/elastic-collision_${code}.ts)
endforeach()

# The folders whose sources hold texts (C++, and JavaScript with qsTranslate or
# QT_TRANSLATE_NOOP: the page's script); lupdate reads their files, not their subfolders
# (web/node_modules), and so does the check that finds a text outside the catalogues
# (catalogue.py sources).
set(CATALOGUE_SOURCE_DIRS scene problem drawing commands desktop/app desktop/mainwindow desktop/toolkit
                          desktop/surface desktop/classroom desktop/information desktop/languages web)
set(CATALOGUE_SOURCES)
foreach(dir IN LISTS CATALOGUE_SOURCE_DIRS)
  file(GLOB dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h
                                          ${PROJECT_SOURCE_DIR}/${dir}/*.js)
  list(APPEND CATALOGUE_SOURCES ${dir_sources})
endforeach()

# How lupdate reads them: the core marks its texts with CATALOGUE_TEXT (as QT_TRANSLATE_NOOP);
# the .ts files keep no line numbers and no texts that the sources no longer have; includes are
# found from the project's top folder, as the compiler finds them (so that lupdate knows the
# class of a member function defined in another file than its class).
set(CATALOGUE_LUPDATE_OPTIONS -I ${PROJECT_SOURCE_DIR} -tr-function-alias QT_TRANSLATE_NOOP+=CATALOGUE_TEXT
                              -locations none -no-obsolete -source-language en)
