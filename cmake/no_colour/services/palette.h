// It stands first on the include path of the rules, in place of the header of the same name,
// so that a colour or a palette there stops the build: the board screen draws the race.
#error "The rules keep no colour and no palette: the board screen turns the race into colours."
