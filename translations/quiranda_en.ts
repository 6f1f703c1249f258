<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>QUIRANDA</name>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Truco paulista para dois jogadores em rede</source>
        <translation>Truco paulista for two players over a network</translation>
    </message>
    <message>
        <source>Software livre sob a licença GNU GPL, versão 3 ou posterior, sem garantia alguma.</source>
        <translation>Free software under the GNU GPL, version 3 or later, with no warranty whatsoever.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>TRUCO      </source>
        <translation>TRUCO      </translation>
    </message>
    <message>
        <source>SEIS</source>
        <translation>SIX</translation>
    </message>
    <message>
        <source>&amp;SIM</source>
        <translation>&amp;YES</translation>
    </message>
    <message>
        <source>NOVE</source>
        <translation>NINE</translation>
    </message>
    <message>
        <source>DOZE</source>
        <translation>TWELVE</translation>
    </message>
    <message>
        <source>Mão de Onze </source>
        <translation>Hand of Eleven </translation>
    </message>
    <message>
        <source>Mão de Onze para Você</source>
        <translation>Hand of Eleven for You</translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>Do you want to play it?</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Como Jogar o TRUCO</source>
        <translation>How to Play TRUCO</translation>
    </message>
    <message>
        <source>SEQUENCIAS, JOGADAS, COMO SE JOGA ?</source>
        <translation>CARD ORDER, TRICKS, HOW TO PLAY</translation>
    </message>
    <message>
        <source>Sequencia Normal:</source>
        <translation>Normal order:</translation>
    </message>
    <message>
        <source>    Essa é a sequência normal do jogo não importando o nipe, quer dizer que sem contar com a manilha o 3 de paus é a maior carta do jogo.</source>
        <translation>    This is the normal order of the cards, whatever the suit: leaving the manilha aside, the 3 of clubs is the highest card of the game.</translation>
    </message>
    <message>
        <source>Manilha:</source>
        <translation>Manilha:</translation>
    </message>
    <message>
        <source>       Para as manilhas uma carta acima da que vira usando a sequencia normal é a manilha, ex se vira 3 a manilha é o 4, se vira 5 é o 6, as manilhas seguem a sequencia dos nipes Paus, Copas, Espada e Ouro.</source>
        <translation>       The manilha is the card one above the turned-up card in the normal order: if a 3 is turned up the manilha is the 4, if a 5 it is the 6. The manilhas rank by suit: clubs, hearts, spades and diamonds.</translation>
    </message>
    <message>
        <source>COMO SE JOGA:</source>
        <translation>HOW TO PLAY:</translation>
    </message>
    <message>
        <source>Tela Cheia 640 x 480           Janela 800 x 600 (Melhor Resolução)</source>
        <translation>Full screen 640 x 480           Window 800 x 600 (best resolution)</translation>
    </message>
    <message>
        <source>Truco paulista a dois, pela rede</source>
        <translation>Truco paulista for two, over the network</translation>
    </message>
    <message>
        <source>Se você estiver conectado e esse é seu 
jogador então de dois cliques se você deseja 
trocar a FOTO ou o NOME.</source>
        <translation>If you are connected and this is your 
player, double-click here to change 
the PHOTO or the NAME.</translation>
    </message>
    <message>
        <source>TRUCO</source>
        <translation>TRUCO</translation>
    </message>
    <message>
        <source>&amp;Novo Jogo</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>Novo Jogo, estabelece um Novo Jogo, sem 
que você precise desconectar </source>
        <translation>New Game: starts a new game without 
your having to disconnect</translation>
    </message>
    <message>
        <source>&amp;Truco</source>
        <translation>&amp;Truco</translation>
    </message>
    <message>
        <source>Pede Truco,  Seis, Nove ou Doze </source>
        <translation>Calls Truco, Six, Nine or Twelve</translation>
    </message>
    <message>
        <source>Esconde carta, após clicar o botão desse e 
você clica na carta que deseja Esconder</source>
        <translation>Hides a card: click this button, then 
click the card you want to play face down</translation>
    </message>
    <message>
        <source>Co&amp;rre</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Corre da jogada atual</source>
        <translation>Runs from the current hand</translation>
    </message>
    <message>
        <source>Abre o Servidor que ficara a espera de um 
processo Cliente</source>
        <translation>Opens the server, which waits 
for a client to connect</translation>
    </message>
    <message>
        <source>Conecta com o processo Servidor esta 
conexão é dada por IP ou Host</source>
        <translation>Connects to the server, by its 
IP address or host name</translation>
    </message>
    <message>
        <source>Desconecta atual conexão, independente 
Cliente e Servidor</source>
        <translation>Closes the current connection, 
as client or as server</translation>
    </message>
    <message>
        <source>Opções, configuração de carta, fundo, tempo 
de espera</source>
        <translation>Options: card back, background, 
waiting time</translation>
    </message>
    <message>
        <source>Sair do QUIRANDA</source>
        <translation>Quit QUIRANDA</translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Altera as mensagens que serão exibidas a 
você quando o adversário trucar e altera 
também as mensagens padrões que aparecem 
do chat.</source>
        <translation>Changes the messages shown to you 
when your opponent calls truco, and 
also the ready-made chat messages.</translation>
    </message>
    <message>
        <source>HOST:</source>
        <translation>HOST:</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>&amp;Jogo</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Conexão</source>
        <translation>&amp;Connection</translation>
    </message>
    <message>
        <source>&amp;Servidor</source>
        <translation>&amp;Server</translation>
    </message>
    <message>
        <source>&amp;Cliente</source>
        <translation>&amp;Client</translation>
    </message>
    <message>
        <source>&amp;Abrir sala na internet</source>
        <translation>&amp;Open a room on the internet</translation>
    </message>
    <message>
        <source>&amp;Entrar numa sala</source>
        <translation>&amp;Enter a room</translation>
    </message>
    <message>
        <source>&amp;Desconectar</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Reduzir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Tamanho normal</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Info e Como se Joga...</source>
        <translation>Info and How to Play...</translation>
    </message>
    <message>
        <source>So&amp;m</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>&amp;Animações</source>
        <translation>&amp;Animations</translation>
    </message>
    <message>
        <source>Continuar contra o computador</source>
        <translation>Continue against the computer</translation>
    </message>
    <message>
        <source>Continuar contra o &amp;computador</source>
        <translation>Continue against the &amp;computer</translation>
    </message>
    <message>
        <source>&amp;Praticar</source>
        <translation>&amp;Practice</translation>
    </message>
    <message>
        <source>Fácil</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Médio</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Difícil</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>MANILHA</source>
        <translation>MANILHA</translation>
    </message>
    <message>
        <source>Jogadas</source>
        <translation>Tricks</translation>
    </message>
    <message>
        <source>Mostra as cartas de cada jogada desta mão e quem levou</source>
        <translation>Shows the cards of each trick of this hand and who took it</translation>
    </message>
    <message>
        <source>%1ª JOGADA</source>
        <translation>TRICK %1</translation>
    </message>
    <message>
        <source>CORTA A PRÓXIMA</source>
        <translation>CUTS NEXT</translation>
    </message>
    <message>
        <source>Quem corta o baralho na próxima mão</source>
        <translation>Who cuts the deck for the next hand</translation>
    </message>
    <message>
        <source>A mão joga primeiro na primeira jogada; o pé, por último</source>
        <translation>The mão plays first in the first trick; the pé, last</translation>
    </message>
    <message>
        <source>--------------- Bem Vindo ---------------</source>
        <translation>--------------- Welcome ---------------</translation>
    </message>
    <message>
        <source> O TRUCO CHEGOU A INTERNET... </source>
        <translation> TRUCO HAS COME TO THE INTERNET... </translation>
    </message>
    <message>
        <source>QUIRANDA %1  -  Truco paulista a dois, pela rede</source>
        <translation>QUIRANDA %1  -  Truco paulista for two, over the network</translation>
    </message>
    <message>
        <source>O adversário do computador (o programa quiranda-bot) não foi encontrado nem ao lado deste programa nem no PATH.</source>
        <translation>The computer opponent (the program quiranda-bot) was found neither beside this program nor on the PATH.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o adversário do computador</source>
        <translation>The computer opponent could not be started</translation>
    </message>
    <message>
        <source>Sala não encontrada: confira o código (uma sala espera 10 minutos)</source>
        <translation>Room not found: check the code (a room waits 10 minutes)</translation>
    </message>
    <message>
        <source>Esta sala já tem os seus dois jogadores</source>
        <translation>This room already has its two players</translation>
    </message>
    <message>
        <source>Códigos demais tentados: espere um minuto e tente de novo</source>
        <translation>Too many codes tried: wait a minute and try again</translation>
    </message>
    <message>
        <source>A sala fechou: ninguém entrou em 10 minutos</source>
        <translation>The room closed: nobody entered within 10 minutes</translation>
    </message>
    <message>
        <source>O servidor de encontro não entendeu o pedido</source>
        <translation>The meeting server did not understand the request</translation>
    </message>
    <message>
        <source>O servidor de encontro está reiniciando: tente de novo daqui a pouco</source>
        <translation>The meeting server is restarting: try again in a moment</translation>
    </message>
    <message>
        <source>O servidor de encontro recusou: %1</source>
        <translation>The meeting server refused: %1</translation>
    </message>
    <message>
        <source>O servidor de encontro fechou a conexão</source>
        <translation>The meeting server closed the connection</translation>
    </message>
    <message>
        <source>TRUCO!</source>
        <translation>TRUCO!</translation>
    </message>
    <message>
        <source>SEIS!</source>
        <translation>SIX!</translation>
    </message>
    <message>
        <source>NOVE!</source>
        <translation>NINE!</translation>
    </message>
    <message>
        <source>DOZE!</source>
        <translation>TWELVE!</translation>
    </message>
    <message>
        <source>Você pediu %1</source>
        <translation>You called %1</translation>
    </message>
    <message>
        <source>%1 pediu %2</source>
        <translation>%1 called %2</translation>
    </message>
    <message>
        <source>Você aceitou</source>
        <translation>You accepted</translation>
    </message>
    <message>
        <source>%1 aceitou</source>
        <translation>%1 accepted</translation>
    </message>
    <message>
        <source>Você não quis</source>
        <translation>You declined</translation>
    </message>
    <message>
        <source>%1 não quis</source>
        <translation>%1 declined</translation>
    </message>
    <message>
        <source>Você correu</source>
        <translation>You ran</translation>
    </message>
    <message>
        <source>%1 correu</source>
        <translation>%1 ran</translation>
    </message>
    <message>
        <source>Quero</source>
        <translation>I accept</translation>
    </message>
    <message>
        <source>Não quero</source>
        <translation>I decline</translation>
    </message>
    <message>
        <source>Corro</source>
        <translation>I run</translation>
    </message>
    <message>
        <source>Você fez %1 ponto — %2 x %3</source>
        <translation>You scored %1 point — %2 x %3</translation>
    </message>
    <message>
        <source>Você fez %1 pontos — %2 x %3</source>
        <translation>You scored %1 points — %2 x %3</translation>
    </message>
    <message>
        <source>CLIENTE</source>
        <translation>CLIENT</translation>
    </message>
    <message>
        <source>SERVIDOR</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>%1 fez %2 ponto — %3 x %4</source>
        <translation>%1 scored %2 point — %3 x %4</translation>
    </message>
    <message>
        <source>%1 fez %2 pontos — %3 x %4</source>
        <translation>%1 scored %2 points — %3 x %4</translation>
    </message>
    <message>
        <source>%1 vale %2; recusar dá %3 ao outro jogador</source>
        <translation>%1 is worth %2; declining gives %3 to the other player</translation>
    </message>
    <message>
        <source>%1 vale %2; recusar dá %3 a %4</source>
        <translation>%1 is worth %2; declining gives %3 to %4</translation>
    </message>
    <message>
        <source>Cliente conectado: socket(%1) IP=%2 Port=%3</source>
        <translation>Client connected: socket(%1) IP=%2 Port=%3</translation>
    </message>
    <message>
        <source>Servidor</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Conectado com IP=%1 na porta #%2</source>
        <translation>Connected to IP=%1 on port #%2</translation>
    </message>
    <message>
        <source>Ultima conexão no socket(%1)</source>
        <translation>Last connection on socket(%1)</translation>
    </message>
    <message>
        <source>Desconectado...</source>
        <translation>Disconnected...</translation>
    </message>
    <message>
        <source>Conexão fechada: o outro lado não lê o que recebe</source>
        <translation>Connection closed: the other side does not read what it receives</translation>
    </message>
    <message>
        <source>Conexão fechada: a chave da partida não veio em %1 s</source>
        <translation>Connection closed: the match&apos;s key did not come within %1 s</translation>
    </message>
    <message>
        <source>Chamada sem a chave recusada</source>
        <translation>Call without the key refused</translation>
    </message>
    <message>
        <source>Conexão fechada: o cliente não mandou a versão em %1 s</source>
        <translation>Connection closed: the client did not send its version within %1 s</translation>
    </message>
    <message>
        <source>A partida com %1 foi abandonada</source>
        <translation>The match with %1 was given up</translation>
    </message>
    <message>
        <source>Deseja Desconectar ? </source>
        <translation>Do you want to disconnect?</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Deseja desconectar?</source>
        <translation>Do you want to disconnect?</translation>
    </message>
    <message>
        <source>Corte o Baralho!!!</source>
        <translation>Cut the Deck!!!</translation>
    </message>
    <message>
        <source>Esperando %1, Cortar</source>
        <translation>Waiting for %1 to cut</translation>
    </message>
    <message>
        <source>CORTE O BARALHO</source>
        <translation>CUT THE DECK</translation>
    </message>
    <message>
        <source>Fundo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>CLIQUE SOBRE O FUNDO DESEJADO</source>
        <translation>CLICK THE BACKGROUND YOU WANT</translation>
    </message>
    <message>
        <source>Conexão Com Servidor</source>
        <translation>Connect to a Server</translation>
    </message>
    <message>
        <source>Endereço IP ou Host a Conectar</source>
        <translation>IP address or host to connect to</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Port number of &apos;listening&apos; partner to connect to or port to &apos;listen&apos; on</source>
        <translation>Port number of &apos;listening&apos; partner to connect to or port to &apos;listen&apos; on</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Entrar numa sala</source>
        <translation>Enter a room</translation>
    </message>
    <message>
        <source>Código da sala (6 letras)</source>
        <translation>Room code (6 letters)</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>TRUCO:</source>
        <translation>TRUCO:</translation>
    </message>
    <message>
        <source>SEIS:</source>
        <translation>SIX:</translation>
    </message>
    <message>
        <source>NOVE:</source>
        <translation>NINE:</translation>
    </message>
    <message>
        <source>DOZE:</source>
        <translation>TWELVE:</translation>
    </message>
    <message>
        <source>VITÓRIA:</source>
        <translation>VICTORY:</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Nome:    (Somente 10 Caracteres)</source>
        <translation>Name:    (10 characters at most)</translation>
    </message>
    <message>
        <source>Abrindo Servidor</source>
        <translation>Opening a Server</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Abrir sala na internet</source>
        <translation>Open a room on the internet</translation>
    </message>
    <message>
        <source>Abrir sala</source>
        <translation>Open room</translation>
    </message>
    <message>
        <source>Servidor de encontro: %1</source>
        <translation>Meeting server: %1</translation>
    </message>
    <message>
        <source>Escuta em: %1</source>
        <translation>Listens on: %1</translation>
    </message>
    <message>
        <source>Abrindo sala no servidor de encontro %1</source>
        <translation>Opening a room on the meeting server %1</translation>
    </message>
    <message>
        <source>Listando no mastersocket(%1)</source>
        <translation>Listening on mastersocket(%1)</translation>
    </message>
    <message>
        <source> Port=%1</source>
        <translation> Port=%1</translation>
    </message>
    <message>
        <source> IP=%1</source>
        <translation> IP=%1</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>BARALHO</source>
        <translation>DECK</translation>
    </message>
    <message>
        <source>Tempo de Pausa</source>
        <translation>Pause Time</translation>
    </message>
    <message>
        <source>Em milissegundos (0 a 999): a pausa do jogo depois de cada vaza julgada,
antes da próxima; o outro jogador recebe o mesmo tempo.</source>
        <translation>In milliseconds (0 to 999): the game&apos;s pause after each trick is judged,
before the next one; the other player gets the same time.</translation>
    </message>
    <message>
        <source>Fundo:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Servidor de encontro (endereço:porta):</source>
        <translation>Meeting server (address:port):</translation>
    </message>
    <message>
        <source>Para abrir uma sala na internet ou entrar numa</source>
        <translation>To open a room on the internet or to enter one</translation>
    </message>
    <message>
        <source>Sala na internet</source>
        <translation>Room on the internet</translation>
    </message>
    <message>
        <source>Passe este código ao outro jogador:</source>
        <translation>Give this code to the other player:</translation>
    </message>
    <message>
        <source>Aguardando o outro jogador... (a sala espera 10 minutos)</source>
        <translation>Waiting for the other player... (the room waits 10 minutes)</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Código copiado. Aguardando o outro jogador...</source>
        <translation>Code copied. Waiting for the other player...</translation>
    </message>
    <message>
        <source>Jogar</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>EMPATE</source>
        <translation>TIE</translation>
    </message>
    <message>
        <source>VOCÊ</source>
        <translation>YOU</translation>
    </message>
    <message>
        <source>VALE %1</source>
        <translation>WORTH %1</translation>
    </message>
    <message>
        <source>VOCÊ LEVOU</source>
        <translation>YOU TOOK IT</translation>
    </message>
    <message>
        <source>%1 LEVOU</source>
        <translation>%1 TOOK IT</translation>
    </message>
    <message>
        <source>Voltar à partida contra %1 (%2 x %3)</source>
        <translation>Go back to the match against %1 (%2 x %3)</translation>
    </message>
    <message>
        <source>Deseja Finalizar a Partida Atual ? </source>
        <translation>Do you want to end the current match?</translation>
    </message>
    <message>
        <source>Novo Jogo</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>MIAUUU!!!!....MIAU!!!!....MIAU!!!!</source>
        <translation>MEOOOW!!!!....MEOW!!!!....MEOW!!!!</translation>
    </message>
    <message>
        <source>SUA VEZ...</source>
        <translation>YOUR TURN...</translation>
    </message>
    <message>
        <source>Esperando %1, Jogar</source>
        <translation>Waiting for %1 to play</translation>
    </message>
    <message>
        <source>Esperando %1, Jogar...</source>
        <translation>Waiting for %1 to play...</translation>
    </message>
    <message>
        <source>%1 - aguardando %2 (%3)</source>
        <translation>%1 - waiting for %2 (%3)</translation>
    </message>
    <message>
        <source>Conexão perdida - aguardando %1 (%2)</source>
        <translation>Connection lost - waiting for %1 (%2)</translation>
    </message>
    <message>
        <source>Chamada de %1 recusada: sem a chave da partida com %2</source>
        <translation>Call from %1 refused: it has no key of the match with %2</translation>
    </message>
    <message>
        <source>Chamada de %1 recusada: a chave veio antes do pedido</source>
        <translation>Call from %1 refused: the key came before it was asked for</translation>
    </message>
    <message>
        <source>Chamada de %1 recusada: chaves erradas demais em 1 minuto</source>
        <translation>Call from %1 refused: too many wrong keys in 1 minute</translation>
    </message>
    <message>
        <source>Chaves erradas demais</source>
        <translation>Too many wrong keys</translation>
    </message>
    <message>
        <source>Chamada de %1 recusada: a chave da partida está errada</source>
        <translation>Call from %1 refused: the match&apos;s key is wrong</translation>
    </message>
    <message>
        <source>Chave errada recusada</source>
        <translation>Wrong key refused</translation>
    </message>
    <message>
        <source>A mesa de %1 espera o jogador da última partida: tente de novo daqui a %2</source>
        <translation>%1&apos;s table is waiting for the player of its last match: try again in %2</translation>
    </message>
    <message>
        <source>A partida com %1 não pôde ser retomada</source>
        <translation>The match with %1 could not be resumed</translation>
    </message>
    <message>
        <source>O servidor de encontro está reiniciando: a partida espera por ele</source>
        <translation>The meeting server is restarting: the match waits for it</translation>
    </message>
    <message>
        <source>%1 não voltou em 2 minutos: a partida foi encerrada</source>
        <translation>%1 did not come back within 2 minutes: the match is over</translation>
    </message>
    <message>
        <source>Partida encerrada</source>
        <translation>Match over</translation>
    </message>
    <message>
        <source>Partida retomada: %1 x %2</source>
        <translation>Match resumed: %1 x %2</translation>
    </message>
    <message>
        <source>Informe o servidor de encontro (endereço:porta) em Opções.</source>
        <translation>Give the meeting server (address:port) in Options.</translation>
    </message>
    <message>
        <source>Servidor de encontro inválido: %1 (use endereço:porta)</source>
        <translation>Invalid meeting server: %1 (use address:port)</translation>
    </message>
    <message>
        <source>Sala aberta, código %1: aguardando o outro jogador</source>
        <translation>Room open, code %1: waiting for the other player</translation>
    </message>
    <message>
        <source>%1, Você Ganhou!!! Parabéns</source>
        <translation>%1, You Won!!! Congratulations</translation>
    </message>
    <message>
        <source>%1, Você Perdeu!!!</source>
        <translation>%1, You Lost!!!</translation>
    </message>
    <message>
        <source>JOGADA %1</source>
        <translation>TRICK %1</translation>
    </message>
    <message>
        <source>%1, LEVOU...</source>
        <translation>%1 TOOK IT...</translation>
    </message>
    <message>
        <source>VOCE LEVOU...</source>
        <translation>YOU TOOK IT...</translation>
    </message>
    <message>
        <source>Ganhou</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Perdeu</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Parabens!!!, Voce Ganhou</source>
        <translation>Congratulations!!!, You Won</translation>
    </message>
    <message>
        <source>Voce Perdeu!!!</source>
        <translation>You Lost!!!</translation>
    </message>
    <message>
        <source>Voce Ganhou!!!</source>
        <translation>You Won!!!</translation>
    </message>
    <message>
        <source>&amp;Seis</source>
        <translation>&amp;Six</translation>
    </message>
    <message>
        <source>&amp;Nove</source>
        <translation>&amp;Nine</translation>
    </message>
    <message>
        <source>&amp;Doze</source>
        <translation>&amp;Twelve</translation>
    </message>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>TRUCO!!!</source>
        <translation>TRUCO!!!</translation>
    </message>
    <message>
        <source>SEIS!!!</source>
        <translation>SIX!!!</translation>
    </message>
    <message>
        <source>NOVE!!!</source>
        <translation>NINE!!!</translation>
    </message>
    <message>
        <source>DOZE!!!</source>
        <translation>TWELVE!!!</translation>
    </message>
    <message>
        <source>VITORIA!!!</source>
        <translation>VICTORY!!!</translation>
    </message>
    <message>
        <source>Empate</source>
        <translation>Tie</translation>
    </message>
    <message>
        <source>SUA</source>
        <translation>YOURS</translation>
    </message>
    <message>
        <source>%1, levou!!!</source>
        <translation>%1 took it!!!</translation>
    </message>
    <message>
        <source>EMPATOU</source>
        <translation>TIED</translation>
    </message>
    <message>
        <source>MINHA</source>
        <translation>MINE</translation>
    </message>
    <message>
        <source>%1... %2</source>
        <translation>%1... %2</translation>
    </message>
    <message>
        <source>Aceitar</source>
        <translation>Accepting</translation>
    </message>
    <message>
        <source>MÃO</source>
        <translation>MÃO</translation>
    </message>
    <message>
        <source>PÉ</source>
        <translation>PÉ</translation>
    </message>
    <message>
        <source>Mensagem longa demais descartada (mais de 8192 bytes)</source>
        <translation>Message too long dropped (more than 8192 bytes)</translation>
    </message>
    <message>
        <source>Versões dos aplicativos são incompatíveis...</source>
        <translation>The applications&apos; versions are incompatible...</translation>
    </message>
    <message>
        <source>Chamada de %1 recusada: outra versão</source>
        <translation>Call from %1 refused: another version</translation>
    </message>
    <message>
        <source>Chamada de outra versão recusada</source>
        <translation>Call from another version refused</translation>
    </message>
    <message>
        <source>As versões são incompatíveis entre o SERVIDOR e o CLIENTE</source>
        <translation>The versions of the SERVER and the CLIENT are incompatible</translation>
    </message>
    <message>
        <source>Ás</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>Dois</source>
        <translation>Two</translation>
    </message>
    <message>
        <source>Três</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Quatro</source>
        <translation>Four</translation>
    </message>
    <message>
        <source>Cinco</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Seis</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Sete</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Dez</source>
        <translation>Ten</translation>
    </message>
    <message>
        <source>Onze</source>
        <translation>Eleven</translation>
    </message>
    <message>
        <source>Doze</source>
        <translation>Twelve</translation>
    </message>
    <message>
        <source>Português (Brasil)</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>ONZE</source>
        <translation>ELEVEN</translation>
    </message>
    <message>
        <source>onze</source>
        <translation>eleven</translation>
    </message>
    <message>
        <source>Truco paulista</source>
        <translation>Truco paulista</translation>
    </message>
    <message>
        <source>ESCURA</source>
        <translation>DARK HAND</translation>
    </message>
    <message>
        <source>Manilha velha</source>
        <translation>Old manilha</translation>
    </message>
    <message>
        <source>Baralho limpo</source>
        <translation>Clean deck</translation>
    </message>
    <message>
        <source>Truco mineiro</source>
        <translation>Truco mineiro</translation>
    </message>
    <message>
        <source>DEZ</source>
        <translation>TEN</translation>
    </message>
    <message>
        <source>&amp;Dez</source>
        <translation>&amp;Ten</translation>
    </message>
    <message>
        <source>dez</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>MÃO DE FERRO</source>
        <translation>IRON HAND</translation>
    </message>
    <message>
        <source>Jogo rápido</source>
        <translation>Quick match</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Sala pública, na lista do servidor: sim</source>
        <translation>Public room, in the server&apos;s list: yes</translation>
    </message>
    <message>
        <source>Sala pública, na lista do servidor: não</source>
        <translation>Public room, in the server&apos;s list: no</translation>
    </message>
    <message>
        <source>Procurando parceiro no servidor de encontro %1</source>
        <translation>Looking for a partner on the meeting server %1</translation>
    </message>
    <message>
        <source>%1 - %2 - 4 jogadores</source>
        <translation>%1 - %2 - 4 players</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Nenhuma sala pública esperando</source>
        <translation>No public room waiting</translation>
    </message>
    <message>
        <source>1 mesa esperando jogadores:</source>
        <translation>1 table waiting for players:</translation>
    </message>
    <message>
        <source>%1 mesas esperando jogadores:</source>
        <translation>%1 tables waiting for players:</translation>
    </message>
    <message>
        <source>Procurando um parceiro para uma partida de dois, regras %1...</source>
        <translation>Looking for a partner for a game of two, %1 rules...</translation>
    </message>
    <message>
        <source>Esperando há %1</source>
        <translation>Waiting for %1</translation>
    </message>
    <message>
        <source>Mão de %1 </source>
        <translation>Hand of %1 </translation>
    </message>
    <message>
        <source>Mão de %1 para Você</source>
        <translation>Hand of %1 for You</translation>
    </message>
    <message>
        <source>Mão de %1!!!</source>
        <translation>Hand of %1!!!</translation>
    </message>
    <message>
        <source>Mão de %1, Aguarde!!!</source>
        <translation>Hand of %1, Please Wait!!!</translation>
    </message>
    <message>
        <source>%1!!!</source>
        <translation>%1!!!</translation>
    </message>
    <message>
        <source>MANILHAS</source>
        <translation>MANILHAS</translation>
    </message>
    <message>
        <source>ZAP</source>
        <translation>ZAP</translation>
    </message>
    <message>
        <source>7C AE 7O</source>
        <translation>7H AS 7D</translation>
    </message>
    <message>
        <source>Parceiro encontrado: aguardando a entrada dele na sala</source>
        <translation>Partner found: waiting for them to enter the room</translation>
    </message>
    <message>
        <source>Parceiro encontrado: entrando na sala dele</source>
        <translation>Partner found: entering their room</translation>
    </message>
    <message>
        <source>1 mesa esperando jogadores</source>
        <translation>1 table waiting for players</translation>
    </message>
    <message>
        <source>%1 mesas esperando jogadores</source>
        <translation>%1 tables waiting for players</translation>
    </message>
    <message>
        <source>Este servidor de encontro não mostra salas públicas: passe o código</source>
        <translation>This meeting server shows no public rooms: pass on the code</translation>
    </message>
    <message>
        <source>%1, TRUCOU EM MÃO DE %2!!!</source>
        <translation>%1 CALLED TRUCO IN THE HAND OF %2!!!</translation>
    </message>
    <message>
        <source>Pedir truco na mão de %1 perde a partida. Pedir assim mesmo?</source>
        <translation>Calling truco in the hand of %1 loses the match. Call it anyway?</translation>
    </message>
    <message>
        <source>Jogo &amp;rápido</source>
        <translation>&amp;Quick match</translation>
    </message>
    <message>
        <source>Este servidor de encontro não tem jogo rápido</source>
        <translation>This meeting server has no quick match</translation>
    </message>
    <message>
        <source>Resposta inesperada do servidor de encontro</source>
        <translation>Unexpected answer from the meeting server</translation>
    </message>
    <message>
        <source>O programa de %1 não conhece as regras %2: a partida não começa.</source>
        <translation>%1&apos;s program does not know the rules %2: the match does not start.</translation>
    </message>
    <message>
        <source>A mesa de %1 joga com regras que esta versão não conhece (&quot;%2&quot;): a partida não começa.</source>
        <translation>%1&apos;s table plays by rules this version does not know (&quot;%2&quot;): the match does not start.</translation>
    </message>
    <message>
        <source>A mesa de %1 joga %2, que esta versão não conhece: só o truco paulista.</source>
        <translation>%1&apos;s table plays %2, which this version does not know: only truco paulista.</translation>
    </message>
    <message>
        <source>O programa de %1 só joga truco paulista: a partida em %2 não começa.</source>
        <translation>%1&apos;s program plays only truco paulista: the match in %2 does not start.</translation>
    </message>
    <message>
        <source>Jogadores:</source>
        <translation>Players:</translation>
    </message>
    <message>
        <source>Regras: %1</source>
        <translation>Rules: %1</translation>
    </message>
    <message>
        <source>O programa de %1 não conhece as regras %2: a partida não começa. Escolha outras regras para jogar com ele.</source>
        <translation>%1&apos;s program does not know the %2 rules: the match does not start. Choose other rules to play with them.</translation>
    </message>
    <message>
        <source>O programa de %1 só joga truco paulista: a partida em %2 não começa. Escolha o truco paulista para jogar com ele.</source>
        <translation>%1&apos;s program only plays truco paulista: the match of %2 does not start. Choose truco paulista to play with them.</translation>
    </message>
    <message>
        <source>Rolar: %1</source>
        <translation>Scroll: %1</translation>
    </message>
    <message>
        <source>ás</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>dois</source>
        <translation>two</translation>
    </message>
    <message>
        <source>três</source>
        <translation>three</translation>
    </message>
    <message>
        <source>quatro</source>
        <translation>four</translation>
    </message>
    <message>
        <source>cinco</source>
        <translation>five</translation>
    </message>
    <message>
        <source>seis</source>
        <translation>six</translation>
    </message>
    <message>
        <source>sete</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>doze</source>
        <translation>twelve</translation>
    </message>
    <message>
        <source>você</source>
        <translation>you</translation>
    </message>
    <message>
        <source>virada</source>
        <translation>face down</translation>
    </message>
    <message>
        <source>Carta: %1</source>
        <translation>Card: %1</translation>
    </message>
    <message>
        <source>Carta jogada por você: %1</source>
        <translation>Card you played: %1</translation>
    </message>
    <message>
        <source>Carta jogada por %1: %2</source>
        <translation>Card played by %1: %2</translation>
    </message>
    <message>
        <source>Vira: %1</source>
        <translation>Turned-up card: %1</translation>
    </message>
    <message>
        <source>Sua carta %1: %2</source>
        <translation>Your card %1: %2</translation>
    </message>
    <message>
        <source>Carta %1 de %2</source>
        <translation>Card %1 of %2</translation>
    </message>
    <message>
        <source>%1ª jogada, sua carta: %2</source>
        <translation>Trick %1, your card: %2</translation>
    </message>
    <message>
        <source>%1ª jogada, carta de %2: %3</source>
        <translation>Trick %1, card of %2: %3</translation>
    </message>
    <message>
        <source>Cortar o baralho na carta %1 de %2</source>
        <translation>Cut the deck at card %1 of %2</translation>
    </message>
    <message>
        <source>Placar: %1 %2, %3 %4</source>
        <translation>Score: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Novo jogo</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>truco</source>
        <translation>truco</translation>
    </message>
    <message>
        <source>nove</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>Pedir %1</source>
        <translation>Call %1</translation>
    </message>
    <message>
        <source>Esconder a próxima carta</source>
        <translation>Hide the next card</translation>
    </message>
    <message>
        <source>Correr</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Abrir servidor</source>
        <translation>Open a server</translation>
    </message>
    <message>
        <source>Conectar a um servidor</source>
        <translation>Connect to a server</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Editar as mensagens</source>
        <translation>Edit the messages</translation>
    </message>
    <message>
        <source>Mensagem rápida %1</source>
        <translation>Quick message %1</translation>
    </message>
    <message>
        <source>Jogadas desta mão</source>
        <translation>Tricks of this hand</translation>
    </message>
    <message>
        <source>%1 de paus</source>
        <translation>%1 of clubs</translation>
    </message>
    <message>
        <source>%1 de ouros</source>
        <translation>%1 of diamonds</translation>
    </message>
    <message>
        <source>%1 de copas</source>
        <translation>%1 of hearts</translation>
    </message>
    <message>
        <source>%1 de espadas</source>
        <translation>%1 of spades</translation>
    </message>
    <message>
        <source>carta</source>
        <translation>card</translation>
    </message>
    <message>
        <source>Manilhas: %1, %2, %3, %4</source>
        <translation>Manilhas: %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Manilha: %1</source>
        <translation>Manilha: %1</translation>
    </message>
    <message>
        <source>Vale %1</source>
        <translation>Worth %1</translation>
    </message>
    <message>
        <source>Conversa: escreva e tecle Enter</source>
        <translation>Chat: type and press Enter</translation>
    </message>
    <message>
        <source>Registro da partida e da conversa</source>
        <translation>Log of the match and the chat</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Botões do jogo</source>
        <translation>Game buttons</translation>
    </message>
    <message>
        <source>Conversa</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Mensagens rápidas</source>
        <translation>Quick messages</translation>
    </message>
    <message>
        <source>Esta mão</source>
        <translation>This hand</translation>
    </message>
    <message>
        <source>Você</source>
        <translation>You</translation>
    </message>
    <message>
        <source>%1, na vez</source>
        <translation>%1, to play</translation>
    </message>
    <message>
        <source>Última jogada, sua carta: %1</source>
        <translation>Last trick, your card: %1</translation>
    </message>
    <message>
        <source>Última jogada, carta de %1: %2</source>
        <translation>Last trick, card of %1: %2</translation>
    </message>
    <message>
        <source>%1 diz: %2</source>
        <translation>%1 says: %2</translation>
    </message>
    <message>
        <source>    O jogo de truco tem 3 
rodadas ou jogadas e ganha 
quem alcançar 12 pontos. A 
cada jogada vence a carta 
maior, quem vencer duas 
jogadas ganha um ponto no 
placar geral.
   Se acontecer de o adversário
jogar um 2 e você também
sendo que não é manilha a
jogada esta empatada, se
isso acontecer na primeira
jogada vale a segunda, se
isso acontecer na segunda ou 
na terceira vale a primeira, e 
se acontecer na primeira e na 
segunda vale a terceira, se isso 
acontecer nas tres na terceira 
quem teve o nipe maior 
ganha.

  O TRUCO

  Quando o jogo não esta 
trucado vale 1 ponto e você 
e o micro podem trucar, 
quando o primeiro ex o advrs. 
trucar você tem direito de 
aceitar ou não, se aceitar o 
jogo passa a valer 3 pontos, e 
você pode pedir 6, ele pode 
pedir 9 e você 12, mas se 
você não aceitar o truco ele 
ganha o valor do jogo atual. 

   Mão de Onze e Escuro

    Quando alguem estiver 
com 11 pontos e o outro não 
ele tera mão de onze, quer 
dizer ele só jogara se quizer, 
se ele jogar e perder seu 
oponente ganhara 3 pontos 
cada vez, se ele não for, seu 
oponente ganhara 1 ponto.
    Quando os dois tiverem 11 
pontos então esta é a escura 
onde o jogador não pode ver 
as cartas é jogar na sorte.

   Outras regras

    Quem abre o jogo escolhe 
as regras.
    Manilha velha: manilhas 
fixas, 4 de paus (zap), 7 de 
copas, ás de espadas e 7 de 
ouros, nessa ordem.
    Baralho limpo: sem os 4, 
5, 6 e 7, com 24 cartas; se 
vira 3 a manilha é o 10.
    Truco mineiro: manilhas 
fixas; a mão vale 2, o truco 
4, depois 6, 10 e 12, e quem 
não aceita dá o valor de 
antes do pedido. Com 10 
pontos é a mão de dez: jogada 
vale 4, recusada dá 2 ao 
outro. Dez a dez é a mão de 
ferro, às cegas. Três jogadas 
empatadas: ninguém marca.

   Aposto que você vai 
adorar...</source>
        <translation>    A hand of truco has 3 rounds, or tricks, and whoever reaches 12 points wins. Each trick goes to the higher card; whoever wins two tricks scores a point on the match score.
   If your opponent plays a 2 and so do you, and it is not the manilha, the trick is tied. If that happens in the first trick, the second decides; if it happens in the second or the third, the first decides; if it happens in the first and the second, the third decides; if it happens in all three, whoever had the higher suit in the third wins.

  TRUCO

  While nobody has called truco the hand is worth 1 point, and both you and the computer may call it. When one of you, say your opponent, calls truco, you may accept or not. If you accept, the hand is worth 3 points, and you may ask for 6, he for 9 and you for 12; but if you do not accept the truco, he wins what the hand was worth until then.

   Hand of Eleven and the Dark Hand

    When one player has 11 points and the other does not, he has the hand of eleven: he plays it only if he wants to. If he plays it and loses, his opponent scores 3 points; if he does not play it, his opponent scores 1 point.
    When both have 11 points, it is the dark hand (escura): nobody can see the cards, and the hand is played by luck.

   Other rule sets

    Whoever opens the game chooses the rules.
    Manilha velha: fixed manilhas, the 4 of clubs (zap), the 7 of hearts, the ace of spades and the 7 of diamonds, in that order.
    Baralho limpo (clean deck): without the 4s, 5s, 6s and 7s, 24 cards; when a 3 is turned up the manilha is the 10.
    Truco mineiro: fixed manilhas; a hand is worth 2, truco 4, then 6, 10 and 12, and refusing gives the value before the call. At 10 points it is the hand of ten: played it is worth 4, refused it gives 2 to the other side. Ten to ten is the hand of iron, played blind. Three tied tricks: nobody scores.

   I bet you will love it...</translation>
    </message>
    <message>
        <source>Lugares da mesa</source>
        <translation>Seats at the table</translation>
    </message>
    <message>
        <source>Sua dupla</source>
        <translation>Your pair</translation>
    </message>
    <message>
        <source>Adversários</source>
        <translation>Opponents</translation>
    </message>
    <message>
        <source>Nível do computador:</source>
        <translation>Computer&apos;s level:</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Parceiro</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Este jogador passa a ser o seu parceiro</source>
        <translation>This player becomes your partner</translation>
    </message>
    <message>
        <source>Sortear</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Sorteia o seu parceiro entre os outros três lugares</source>
        <translation>Draws your partner among the other three seats</translation>
    </message>
    <message>
        <source>Começar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1 (você)</source>
        <translation>%1 (you)</translation>
    </message>
    <message>
        <source>lugar vazio</source>
        <translation>empty seat</translation>
    </message>
    <message>
        <source>Tirar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Nós fizemos 1 ponto — %1 x %2</source>
        <translation>We made 1 point — %1 x %2</translation>
    </message>
    <message>
        <source>Nós fizemos %3 pontos — %1 x %2</source>
        <translation>We made %3 points — %1 x %2</translation>
    </message>
    <message>
        <source>Eles fizeram 1 ponto — %1 x %2</source>
        <translation>They made 1 point — %1 x %2</translation>
    </message>
    <message>
        <source>Eles fizeram %3 pontos — %1 x %2</source>
        <translation>They made %3 points — %1 x %2</translation>
    </message>
    <message>
        <source>Nós</source>
        <translation>Us</translation>
    </message>
    <message>
        <source>Eles</source>
        <translation>Them</translation>
    </message>
    <message>
        <source>COMPUTADOR</source>
        <translation>COMPUTER</translation>
    </message>
    <message>
        <source>Vitoria</source>
        <translation>Victory</translation>
    </message>
    <message>
        <source>Você joga a mão de %1</source>
        <translation>You play the hand of %1</translation>
    </message>
    <message>
        <source>%1 joga a mão de %2</source>
        <translation>%1 plays the hand of %2</translation>
    </message>
    <message>
        <source>Você não quis jogar a mão de %1</source>
        <translation>You would not play the hand of %1</translation>
    </message>
    <message>
        <source>%1 não quis jogar a mão de %2</source>
        <translation>%1 would not play the hand of %2</translation>
    </message>
    <message>
        <source>%1!</source>
        <translation>%1!</translation>
    </message>
    <message>
        <source>Jogo a mão de %1</source>
        <translation>I play the hand of %1</translation>
    </message>
    <message>
        <source>Não jogo a mão de %1</source>
        <translation>I won&apos;t play the hand of %1</translation>
    </message>
    <message>
        <source>Carta %1 de %2: %3</source>
        <translation>Card %1 of %2: %3</translation>
    </message>
</context>
</TS>
