import Varnel

// One still picture of the map. MapScenery makes it as it comes into view.
Picture {}
