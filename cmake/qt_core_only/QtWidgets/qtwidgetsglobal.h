// Every Qt Widgets header begins by including this one. It stands first on the include path of
// the targets that may use Qt Core only, so that a widget there stops the build.
#error "This part of the game uses Qt Core only: no Qt Widgets header here."
