# Builds Kubiko's assets (voice lines, effects, music, pictures, fonts,
# templates, scenes, manifest.json) into ${KUBIKO_ASSET_OUT}.
#
# The tool keeps a content hash per output, so it runs on every build but only
# redoes what changed; with nothing changed it only hashes sources (well under
# a second) and no speech engine (Piper, festival, flite, espeak-ng) nor sox runs.
# Piper lives in a virtual environment the tool makes under the user's cache folder
# (${XDG_CACHE_HOME:-~/.cache}/kubiko/piper-venv, from PyPI) with its voice from the
# model hub (in the hub's own cache); spoken lines are kept there too, by their hash.
# Where PyPI or the hub cannot be reached, festival speaks instead and the build says so.

if(NOT DEFINED KUBIKO_SOURCE_DIR)
  set(KUBIKO_SOURCE_DIR "${CMAKE_SOURCE_DIR}")
endif()
set(KUBIKO_ASSET_OUT "${CMAKE_BINARY_DIR}/assets" CACHE PATH "Where the built assets go")

find_package(Python3 3.8 REQUIRED COMPONENTS Interpreter)

find_program(KUBIKO_ESPEAK espeak-ng)
find_program(KUBIKO_SOX sox)
find_program(KUBIKO_SOXI soxi)
foreach(_tool KUBIKO_ESPEAK KUBIKO_SOX KUBIKO_SOXI)
  if(NOT ${_tool})
    message(FATAL_ERROR "Kubiko assets: ${_tool} not found; install the espeak-ng and sox packages "
                        "(and libsox-fmt-all for OGG Vorbis)")
  endif()
endforeach()

find_file(KUBIKO_FONT_REGULAR Andika-Regular.ttf
  PATHS /usr/share/fonts/truetype/andika /usr/share/fonts/truetype/andika-sil
        /usr/share/fonts/andika /usr/local/share/fonts
  NO_DEFAULT_PATH)
find_file(KUBIKO_FONT_BOLD Andika-Bold.ttf
  PATHS /usr/share/fonts/truetype/andika /usr/share/fonts/truetype/andika-sil
        /usr/share/fonts/andika /usr/local/share/fonts
  NO_DEFAULT_PATH)
if(NOT KUBIKO_FONT_REGULAR OR NOT KUBIKO_FONT_BOLD)
  message(FATAL_ERROR "Kubiko assets: Andika fonts not found; install the fonts-sil-andika package "
                      "(or set KUBIKO_FONT_REGULAR / KUBIKO_FONT_BOLD)")
endif()

# The fonts go with the game, and their licence with them.
find_file(KUBIKO_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-sil-andika NO_DEFAULT_PATH)

# The voice of lines.tsv's @voice line needs its engine; the asset tool names the
# missing package when a voice uses one that is not found. Festival is also the voice
# of a build that cannot set Piper up.
find_program(KUBIKO_FESTIVAL text2wave)
find_program(KUBIKO_FLITE flite)

# OGG Vorbis support comes from a sox format plugin that may be missing.
execute_process(COMMAND "${KUBIKO_SOX}" -h OUTPUT_VARIABLE _sox_help ERROR_QUIET)
if(NOT _sox_help MATCHES "vorbis|ogg")
  message(FATAL_ERROR "Kubiko assets: sox cannot write OGG Vorbis; install libsox-fmt-all")
endif()

# The languages besides English (assets/lines/CODE.tsv) to build, e.g. "de;fr"; empty for all.
set(KUBIKO_LANGUAGES "" CACHE STRING "Languages to build besides English (empty: every table of assets/lines)")
set(_kubiko_languages)
if(KUBIKO_LANGUAGES)
  string(REPLACE ";" "," _kubiko_language_list "${KUBIKO_LANGUAGES}")
  set(_kubiko_languages --languages "${_kubiko_language_list}")
endif()

set(KUBIKO_ASSET_TOOL "${KUBIKO_SOURCE_DIR}/tools/assets/kubiko_assets.py")
set(KUBIKO_ASSET_COMMAND
  "${Python3_EXECUTABLE}" "${KUBIKO_ASSET_TOOL}"
    --source "${KUBIKO_SOURCE_DIR}/assets"
    --out "${KUBIKO_ASSET_OUT}"
    --font-regular "${KUBIKO_FONT_REGULAR}"
    --font-bold "${KUBIKO_FONT_BOLD}"
    --espeak "${KUBIKO_ESPEAK}" --festival "${KUBIKO_FESTIVAL}" --flite "${KUBIKO_FLITE}"
    --sox "${KUBIKO_SOX}" --soxi "${KUBIKO_SOXI}" ${_kubiko_languages})

add_custom_target(kubiko_assets ALL
  COMMAND ${KUBIKO_ASSET_COMMAND}
  WORKING_DIRECTORY "${KUBIKO_SOURCE_DIR}"
  COMMENT "Building Kubiko assets into ${KUBIKO_ASSET_OUT}"
  VERBATIM)

# The build settings file goes beside the manifest; the app reads it when it starts.
add_custom_command(TARGET kubiko_assets POST_BUILD
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different
          "${KUBIKO_SOURCE_DIR}/assets/settings.json" "${KUBIKO_ASSET_OUT}/settings.json"
  VERBATIM)

# The tool's own bookkeeping stays in the build tree.
install(DIRECTORY "${KUBIKO_ASSET_OUT}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/kubiko"
        PATTERN ".kubiko-assets-state.json" EXCLUDE)

if(BUILD_TESTING)
  set(_asset_test_env "KUBIKO_ESPEAK=${KUBIKO_ESPEAK};KUBIKO_SOX=${KUBIKO_SOX};KUBIKO_SOXI=${KUBIKO_SOXI};KUBIKO_FONT_REGULAR=${KUBIKO_FONT_REGULAR};KUBIKO_FONT_BOLD=${KUBIKO_FONT_BOLD}")
  add_test(NAME kubiko_asset_pipeline
    COMMAND "${Python3_EXECUTABLE}" -m unittest discover -s "${KUBIKO_SOURCE_DIR}/tests/tools" -p "test_asset_pipeline.py" -v)
  set_tests_properties(kubiko_asset_pipeline PROPERTIES TIMEOUT 60 ENVIRONMENT "${_asset_test_env}")
  # Piper's environment is made by the asset build before the tests run; where the tests
  # must make it (run alone on a fresh machine) they take a minute or two more.
  add_test(NAME kubiko_asset_piper
    COMMAND "${Python3_EXECUTABLE}" -m unittest discover -s "${KUBIKO_SOURCE_DIR}/tests/tools" -p "test_asset_piper.py" -v)
  set_tests_properties(kubiko_asset_piper PROPERTIES TIMEOUT 300 ENVIRONMENT "${_asset_test_env}")
  add_test(NAME kubiko_asset_languages
    COMMAND "${Python3_EXECUTABLE}" -m unittest discover -s "${KUBIKO_SOURCE_DIR}/tests/tools" -p "test_asset_languages.py" -v)
  set_tests_properties(kubiko_asset_languages PROPERTIES TIMEOUT 60 ENVIRONMENT "${_asset_test_env}")
  # The two commands of the README and their bootstrap, against stand-ins for what they run.
  add_test(NAME kubiko_scripts
    COMMAND "${Python3_EXECUTABLE}" -m unittest discover -s "${KUBIKO_SOURCE_DIR}/tests/tools" -p "test_scripts.py" -v)
  set_tests_properties(kubiko_scripts PROPERTIES TIMEOUT 60)
endif()
