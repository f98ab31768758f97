# The portable ZIP and the MSI (to come)
