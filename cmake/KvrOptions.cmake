# One interface target carries the language level, warnings and defines of every project target.
add_library(kvr_options INTERFACE)
target_compile_features(kvr_options INTERFACE cxx_std_20)
target_compile_options(kvr_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
if(KVR_WERROR)
    target_compile_options(kvr_options INTERFACE -Werror)
endif()
if(KVR_SANITIZE)
    # Undefined behaviour stops the program like a memory fault does, so that a test fails on it.
    target_compile_options(kvr_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(kvr_options INTERFACE -fsanitize=address,undefined)
    # What a test must leave out under the sanitizers (clang 14 has no __SANITIZE_ADDRESS__).
    target_compile_definitions(kvr_options INTERFACE KVR_SANITIZED)
endif()
target_compile_definitions(kvr_options INTERFACE
    QT_NO_FOREACH
    KVR_VERSION_TEXT="${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${PROJECT_VERSION_TWEAK}")

# The program's one public web address: the package's home page and the address the about window
# and the site menu item open.
set(KVR_PUBLIC_URL "https://norvale.com/kelvaro" CACHE STRING
    "The program's public web address: the home page, with the screenshot at docs/screenshots/ledger.png under it")
