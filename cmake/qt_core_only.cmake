# trevalo_qt_core_only(target): the target's own sources may include Qt Core and nothing of Qt
# Gui or Qt Widgets. Qt's headers all lie under one include folder, so linking Qt Core alone
# would still let <QtWidgets/QWidget> compile; the stand-ins in qt_core_only/ stop it.
function(trevalo_qt_core_only target)
    target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/qt_core_only)
endfunction()

# trevalo_no_colour(target): the target's own sources may include neither the colours nor the
# palettes (services/colori.h, services/palette.h): the stand-ins in no_colour/ stop the build.
function(trevalo_no_colour target)
    target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/no_colour)
endfunction()
