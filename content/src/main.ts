import Phaser from 'phaser';

// Page script entry: each part acts only on the pages it belongs to.
console.debug(`page script ready (Phaser ${Phaser.VERSION})`);
